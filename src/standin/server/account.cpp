#include "standin/server/account.h"

namespace lantern::standin {
namespace {

/// Gives `copy`, a plain copy of `source`, records of its own where it shares those of `source`.
void Unshare(const TypeInfo& type, void* copy, const void* source) {
    using Kind = TypeInfo::Kind;
    auto* from = const_cast<void*>(source);
    const auto holdsRecords = [](const TypeInfo& element) { return element.kind >= Kind::Record; };
    if (type.kind == Kind::Record) {
        for (const FieldInfo& field : type.fields()) {
            if (holdsRecords(*field.type)) Unshare(*field.type, field.In(copy), field.In(source));
        }
    } else if (type.kind == Kind::List && holdsRecords(*type.element)) {
        for (std::size_t index = 0; index < type.size(copy); ++index)
            Unshare(*type.element, type.at(copy, index), type.at(from, index));
    } else if (type.kind == Kind::Map && holdsRecords(*type.element)) {
        std::vector<const void*> values;
        type.forEach(from, [&](const std::string&, void* value) { values.push_back(value); });
        auto next = values.begin();
        type.forEach(copy, [&](const std::string&, void* value) { Unshare(*type.element, value, *next++); });
    } else if (type.kind == Kind::Optional && type.size(copy) == 1) {
        const void* inner = type.at(from, 0);
        if (type.at(copy, 0) == inner) {
            type.resize(copy, 1);
            type.element->copy(type.at(copy, 0), inner);
        }
        Unshare(*type.element, type.at(copy, 0), inner);
    }
}

}  // namespace

void Account::CloseStates() {
    for (const auto& [key, state] : openStates_)
        familyStates.Set(key, WriteJson(*state.type, state.value.get(), DateStyle::WithOffset));
}

Json Account::Save() {
    CloseStates();
    return ToWire(*this);
}

std::string Account::SaveText() {
    CloseStates();
    // About as long as the last one, so that the text is not copied as it grows; each server has a thread of its own.
    thread_local std::size_t lastLength = 0;
    std::string text;
    text.reserve(lastLength + lastLength / 8);
    WriteJsonText(text, TypeOf<Account>(), this, DateStyle::WithOffset);
    lastLength = text.size();
    return text;
}

Account Account::Copy() const {
    Account copy;
    for (const FieldInfo& field : TypeOf<Account>().fields()) {
        field.type->copy(field.In(&copy), field.In(this));
        Unshare(*field.type, field.In(&copy), field.In(this));
    }
    return copy;
}

}  // namespace lantern::standin
