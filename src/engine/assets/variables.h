#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/document.h"

namespace lantern {

/// The values that `$name` stands for at one place of a template: its parameters, the counters of the
/// repetitions around it, and at the outside the theme.
class Variables {
public:
    explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

    /// `value` is taken as it is.
    void Bind(std::string name, Document value);

    /// `source` with every variable in its keys and values filled in. An unknown one is an error.
    Document Fill(const Document& source) const;
    std::string FillKey(const Document& source) const { return FillText(source.key, source); }

    /// One set of variables for each copy that the object's `repeat` or `each` asks for; one without either.
    std::vector<Variables> Repetitions(const Document& object) const;

private:
    const Document& Lookup(std::string_view name, const Document& user) const;
    std::string FillText(std::string_view text, const Document& user) const;

    const Variables* outer_;
    std::vector<Document> values_;
};

}  // namespace lantern
