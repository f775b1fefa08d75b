#pragma once
// The named fields of one class's objects, declared once, for writing one object's fields into
// a section of the state dump (the per-scene fields of the game scene's blackboard, say). The
// class-wide values of a class have their own table, ClassValues. Field types and formats are
// those of ClassValues: int, float, bool, std::string, Vec3 and Quaternion.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Math.hpp"
#include "platform/StateValue.hpp"

namespace oy {

template <class T>
class MemberValues {
  public:
    using Member =
        std::variant<int T::*, float T::*, bool T::*, std::string T::*, Vec3 T::*, Quaternion T::*>;
    // One line of a table: {"payload", &Blackboard::payload}.
    struct Field {
        std::string name;
        Member member;
    };

    MemberValues(std::initializer_list<Field> fields) : fields_(fields) {}

    // Every field of `object`, named `prefix` followed by the field's name.
    void Write(const T& object, std::string_view prefix, StateWriter& out) const {
        for (const Field& field : fields_) {
            std::visit(
                [&](auto member) {
                    WriteStateValue(out, std::string(prefix) + field.name, object.*member);
                },
                field.member);
        }
    }

  private:
    std::vector<Field> fields_;
};

}  // namespace oy
