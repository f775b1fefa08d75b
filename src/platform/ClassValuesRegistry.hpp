#pragma once
// Every ClassValues table that exists, so that a test puts the class-wide values of every class
// back at their start values with one call, as a fresh program would have them. Tables add and
// remove themselves (ClassValues.hpp); nothing else lists the classes.

#include <vector>

namespace oy {

class ClassValues;

class ClassValuesRegistry {
  public:
    ClassValuesRegistry() = delete;

    // Every registered value back at its start value.
    static void ResetAll();
    // The registered tables, in the order they were built.
    static const std::vector<const ClassValues*>& Tables();

  private:
    friend class ClassValues;
    // A second table under a class name already listed is a programming error (asserts).
    static void Add(const ClassValues& table);
    static void Remove(const ClassValues& table);
};

}  // namespace oy
