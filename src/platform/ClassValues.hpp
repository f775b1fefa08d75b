#pragma once
// The class-wide values (statics) of one class, declared once: each value's name, the static it
// names and its start value. The state dump, the tests' reset of everything and whatever else
// must visit every value of a class go through this table, so a new value is one more line in it.
//
// The values stay plain statics that scripts read and write directly; the table only points at
// them. It reads each start value when it is built. A class defines its table as the static
// member `classValues` in its .cpp, after the header that declares the values: it is then built
// before main(), when every value still holds the start value its declaration gives it.
//
// While a table exists it is listed in ClassValuesRegistry, under its class's name (one table
// per name). Types: int, float, bool, std::string, Vec3 and Quaternion; another type does not
// compile.

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Math.hpp"

namespace oy {

class StateWriter;

class ClassValues {
  public:
    // A static and the value it had when the table was built.
    template <class T>
    struct Slot {
        T* value;
        T start;
    };
    using AnySlot = std::variant<Slot<int>, Slot<float>, Slot<bool>, Slot<std::string>, Slot<Vec3>,
                                 Slot<Quaternion>>;

    // One line of a table: {"lives", &lives}.
    struct Value {
        template <class T>
        Value(std::string valueName, T* value)
            : name(std::move(valueName)), slot(Slot<T>{value, *value}) {}

        std::string name;
        AnySlot slot;
    };

    ClassValues(std::string className, std::initializer_list<Value> values);
    ~ClassValues();
    ClassValues(const ClassValues&) = delete;
    ClassValues& operator=(const ClassValues&) = delete;

    const std::string& ClassName() const { return className_; }
    const std::vector<Value>& Values() const { return values_; }

    // Every value back at its start value.
    void Reset() const;
    // Every value into a section of the state dump, under its own name (see StateValue.hpp for
    // the formats).
    void Write(StateWriter& out) const;

  private:
    std::string className_;
    std::vector<Value> values_;
};

}  // namespace oy
