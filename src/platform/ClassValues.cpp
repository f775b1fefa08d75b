/*
 * Visits the statics of one class through typed pointers, to restore or dump them, and keeps the
 * table registered for its whole lifetime.
 */
#include "platform/ClassValues.hpp"

#include "platform/ClassValuesRegistry.hpp"
#include "platform/StateValue.hpp"

namespace oy {

ClassValues::ClassValues(std::string className, std::initializer_list<Value> values)
    : className_(std::move(className)), values_(values) {
    // Registration comes last because Add() reads the class name, which must already be set.
    ClassValuesRegistry::Add(*this);
}

ClassValues::~ClassValues() {
    ClassValuesRegistry::Remove(*this);
}

void ClassValues::Reset() const {
    for (const Value& value : values_) {
        std::visit([](const auto& slot) { *slot.value = slot.start; }, value.slot);
    }
}

void ClassValues::Write(StateWriter& out) const {
    for (const Value& value : values_) {
        std::visit([&](const auto& slot) { WriteStateValue(out, value.name, *slot.value); },
                   value.slot);
    }
}

}  // namespace oy
