/*
 * Gives each Object a slot and a generation in one shared table, and an id is alive while its
 * generation still matches the slot's. Retiring an object raises the generation, which kills all
 * its ids at once and frees the slot for reuse.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/PerRun.h"

namespace {

// Outlives the runs, so that a Ref kept from an earlier one tests false.
struct ObjectTable {
    // Slot 0 starts at generation 1 and is never handed out, so the default id {0, 0} matches
    // nothing.
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> freeSlots;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

bool ObjectId::Alive() const {
    return Table().generations[slot] == generation;
}

Object::Object() {
    ObjectTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    id_ = {table.freeSlots.back(), table.generations[table.freeSlots.back()]};
    table.freeSlots.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor retires again after an early Retire; without this test the slot would be
    // listed as free twice and two objects could share it.
    if (!id_.Alive()) return;
    ++Table().generations[id_.slot];
    Table().freeSlots.push_back(id_.slot);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowDeadRef(const std::type_info& pointerType) {
    throw std::runtime_error("followed an empty or dead reference (" + TypeName(pointerType) + ")");
}

Owner Owner::Run() {
    struct Run : Object {};
    return PerRun<Run>();
}
