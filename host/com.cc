/*
 * Implements Guid's text parsing, printing and byte layout, the throwing MakeGuid wrapper that
 * builds the interface-id constants, and the process-wide ClassRegistry. Parse reads the hex
 * digits into four fields, taking each field's bytes most significant first. Bytes writes the
 * first three fields low byte first, and ToString prints the braced upper-case form. The registry
 * keeps classes and type libraries in two maps keyed by id, and every access to them happens under
 * one mutex.
 */
#include "host/com.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace torvelin {

namespace {

// Gives the value of one hexadecimal digit of either case, or -1 for any other character, which
// Parse treats as malformed.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
  // A 38-character text must be the 36-character form inside braces; it is cut down to the inside
  // before the length check below.
  if (text.size() == 38) {
    if (text.front() != '{' || text.back() != '}') return std::nullopt;
    text = text.substr(1, 36);
  }
  if (text.size() != 36) return std::nullopt;
  uint8_t bytes[16];
  size_t b = 0;
  // Dashes sit at fixed offsets, so hex pairs start at 0 to 6, 9 and 11, 14 and 16, 19 and 21,
  // then 24 to 34; i never lands mid-pair and b ends at exactly 16.
  for (size_t i = 0; i < text.size();) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (text[i] != '-') return std::nullopt;
      ++i;
      continue;
    }
    const int hi = HexValue(text[i]);
    const int lo = HexValue(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[b++] = static_cast<uint8_t>(hi * 16 + lo);
    i += 2;
  }
  Guid g;
  // Each field's bytes are read in the order the text gives them, most significant first, so
  // "{00000001-...}" gives data1 = 1.
  g.data1 = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) |
            (uint32_t{bytes[2]} << 8) | bytes[3];
  g.data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
  g.data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) g.data4[i] = bytes[8 + i];
  return g;
}

std::string Guid::ToString() const {
  // The braced form is 38 characters, so 40 bytes hold it with its terminator.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer,
                "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1,
                data2, data3, data4[0], data4[1], data4[2], data4[3], data4[4],
                data4[5], data4[6], data4[7]);
  return buffer;
}

std::array<uint8_t, 16> Guid::Bytes() const {
  std::array<uint8_t, 16> out{};
  // Writes low byte first, so data1 0xA83E752A becomes 2A 75 3E A8; data4 is copied in text order.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(data1 >> (8 * i));
  for (int i = 0; i < 2; ++i) out[4 + i] = static_cast<uint8_t>(data2 >> (8 * i));
  for (int i = 0; i < 2; ++i) out[6 + i] = static_cast<uint8_t>(data3 >> (8 * i));
  for (int i = 0; i < 8; ++i) out[8 + i] = data4[i];
  return out;
}

Guid MakeGuid(std::string_view text) {
  std::optional<Guid> g = Guid::Parse(text);
  // A malformed literal surfaces as std::invalid_argument naming the text, not as an empty
  // optional.
  if (!g) throw std::invalid_argument("malformed id " + std::string(text));
  return *g;
}

// These are parsed at run time during this file's dynamic initialization, before main.
const Guid IID_IUnknown = MakeGuid("{00000000-0000-0000-C000-000000000046}");
const Guid IID_IClassFactory = MakeGuid("{00000001-0000-0000-C000-000000000046}");
const Guid IID_IKernelInformation =
    MakeGuid("{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}");
const Guid IID_IDDDataModel = MakeGuid("{A2BFC9E3-753C-4753-9783-141CAB744611}");

ClassRegistry& ClassRegistry::Instance() {
  // A function-local static is made on first call, with the language's thread-safe initialization,
  // and is shared by every caller.
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::RegisterClass(const ClassEntry& entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Registering an id again replaces its earlier entry.
  classes_[entry.class_id] = entry;
}

void ClassRegistry::UnregisterClass(const Guid& class_id) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Erasing an id that is absent does nothing.
  classes_.erase(class_id);
}

std::optional<ClassEntry> ClassRegistry::FindClass(const Guid& class_id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = classes_.find(class_id);
  if (it == classes_.end()) return std::nullopt;
  // Returns a copy, so the caller's entry outlives the lock and any later removal.
  return it->second;
}

void ClassRegistry::RegisterTypeLibrary(const TypeLibraryEntry& entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  libraries_[entry.library_id] = entry;
}

void ClassRegistry::UnregisterTypeLibrary(const Guid& library_id) {
  std::lock_guard<std::mutex> lock(mutex_);
  libraries_.erase(library_id);
}

std::optional<TypeLibraryEntry> ClassRegistry::FindTypeLibrary(
    const Guid& library_id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = libraries_.find(library_id);
  if (it == libraries_.end()) return std::nullopt;
  return it->second;
}

}  // namespace torvelin
