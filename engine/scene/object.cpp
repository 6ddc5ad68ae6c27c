/*
 * Backs weak handles with one table of slots, each holding an object pointer, a generation and a
 * link to the next free slot. Reserving takes a slot, constructing an object fills it, and
 * retiring clears it and raises the generation, so that earlier handles no longer match.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/scene/action.h"
#include "platform/log.h"

namespace {
constinit std::uint32_t firstFreeSlot = 0;
constinit int lastSerial = 0;
}  // namespace

// Slot 0 stays vacant for good: it is where empty handles look.
constinit ObjectId::Slot ObjectId::vacant{};
constinit ObjectId::Slot* ObjectId::table = &vacant;

ObjectId ObjectId::Reserve() {
  // Never freed: objects in other statics may outlive any destructor here.
  static auto& slots = *new std::vector<Slot>(1);
  if (firstFreeSlot == 0) {
    firstFreeSlot = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
    // Growing may move the storage, so the pointer that handles look through is refreshed.
    table = slots.data();
  }
  const ObjectId id{firstFreeSlot, table[firstFreeSlot].generation};
  firstFreeSlot = table[id.slot].nextFree;
  return id;
}

Object::Object(ObjectId reserved) : _id(reserved.slot ? reserved : ObjectId::Reserve()), _serial(++lastSerial) {
  ObjectId::Slot& slot = ObjectId::table[_id.slot];
  if (slot.object || slot.generation != _id.generation) throw std::logic_error("A reserved handle was used twice");
  slot.object = this;
}

void Object::Retire() {
  // A second call finds a newer generation and stops, so the slot cannot enter the free list
  // twice.
  if (_id.Find() != this) return;
  ObjectId::table[_id.slot] = {nullptr, _id.generation + 1, firstFreeSlot};
  firstFreeSlot = _id.slot;
}

void EmptyHandleError::Throw(const std::type_info& type) {
  throw EmptyHandleError("Use of an empty handle to " + TypeName(type));
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

void LogCurrentException(const std::type_info& origin) {
  try {
    // Rethrows the exception being handled, so this must be called from inside a catch block;
    // elsewhere it would terminate the program.
    throw;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", TypeName(origin), error.what());
  } catch (...) {
    Log::Error("{}: unknown exception", TypeName(origin));
  }
}
