/*
 * Holds the addresses of the live tables, which it does not own. Each table's constructor adds it
 * and its destructor removes it, so ResetAll() meets no table that has ended.
 */
#include "platform/ClassValuesRegistry.hpp"

#include <algorithm>
#include <cassert>

#include "platform/ClassValues.hpp"

namespace oy {
namespace {

// Built on first use: tables register while the program's statics are being initialised.
std::vector<const ClassValues*>& Registered() {
    // A table's constructor calls in here before it finishes, so at exit this list outlives every
    // static table and Remove() still finds it.
    static std::vector<const ClassValues*> tables;
    return tables;
}

}  // namespace

void ClassValuesRegistry::ResetAll() {
    for (const ClassValues* table : Registered()) table->Reset();
}

const std::vector<const ClassValues*>& ClassValuesRegistry::Tables() {
    return Registered();
}

void ClassValuesRegistry::Add(const ClassValues& table) {
    std::vector<const ClassValues*>& tables = Registered();
    assert(
        std::none_of(tables.begin(), tables.end(),
                     [&](const ClassValues* t) { return t->ClassName() == table.ClassName(); }) &&
        "one ClassValues table per class");
    // Without asserts, a duplicate name is listed too.
    tables.push_back(&table);
}

void ClassValuesRegistry::Remove(const ClassValues& table) {
    std::vector<const ClassValues*>& tables = Registered();
    tables.erase(std::remove(tables.begin(), tables.end(), &table), tables.end());
}

}  // namespace oy
