// The address sanitizer has an allocator of its own, whose checks a replacement would switch off.
#ifndef __SANITIZE_ADDRESS__

#include <cstdlib>

#include "game/character/roster_fixture.h"

namespace {
// One counter per thread, so allocations made by other threads cannot disturb the comparison.
thread_local std::size_t allocations = 0;
}

// Replaces the operator for the whole program. The standard array and nothrow forms end up here
// too, and are counted with it.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may call this form where it knows the size, so it too must free what malloc gave.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace lantern {
namespace {

TEST_F(RosterTest, StatOperationsAllocateNothing) {
    LogIn();
    AttributeContainer& attr = Warrior();
    const std::size_t before = allocations;
    // Logging in allocates, so a zero here would mean that the replacement is not in use and the
    // final comparison proves nothing.
    ASSERT_GT(before, 0U) << "allocations are being counted";
    for (const AttributeType attribute : {AttributeType::life, AttributeType::strength, AttributeType::stamina}) {
        attr.AddStatValue(ValueType::AddETC, attribute, 5);
        attr.MultiplyStatValue(ValueType::MultiplyBuff, attribute, 2);
        attr.DivideStatValue(ValueType::MultiplyBuff, attribute, 2);
        attr.ReverseStatValue(ValueType::ReverseRate, attribute, 0.5);
        attr.GetRate(attribute);
    }
    attr.UpdateAttributes();
    attr.GetPower();
    EXPECT_EQ(allocations, before);
}

}  // namespace
}  // namespace lantern

#endif
