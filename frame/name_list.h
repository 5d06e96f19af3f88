// A constant list of distinct item names in registration order, with an
// index over it: finding a name costs one hash of the name and, as a rule,
// one comparison, whatever its position. The list is built while the
// component is compiled and holds no pointers of its own (the names are
// offsets into one character array), so it stays in read-only data.
//
// Names are matched whole, exactly and case-sensitively; the names of a list
// are distinct, so the index answers exactly as a walk in order would.
#ifndef TORVELIN_FRAME_NAME_LIST_H_
#define TORVELIN_FRAME_NAME_LIST_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace torvelin {

namespace name_list_internal {

// FNV-1a over the bytes of the name.
constexpr uint32_t Hash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

constexpr size_t SlotCount(size_t names) {
  size_t slots = 1;
  while (slots < 2 * names) slots *= 2;
  return slots;
}

template <size_t N>
constexpr size_t TotalChars(const std::array<std::string_view, N>& names) {
  size_t total = 0;
  for (std::string_view name : names) total += name.size();
  return total;
}

}  // namespace name_list_internal

// The packed storage of a list of N names holding Chars characters in all.
template <size_t N, size_t Chars>
struct PackedNames {
  static constexpr size_t kSlots = name_list_internal::SlotCount(N);
  std::array<char, (Chars > 0 ? Chars : 1)> chars{};
  std::array<uint16_t, N + 1> offsets{};
  // Position + 1 of the name hashed to each slot; 0 for an empty slot.
  std::array<uint16_t, kSlots> slots{};
};

// Packs names at compile time; a name given twice does not compile.
template <size_t Chars, size_t N>
consteval PackedNames<N, Chars> PackNames(
    const std::array<std::string_view, N>& names) {
  static_assert(N < 0xFFFF && Chars < 0xFFFF);
  PackedNames<N, Chars> packed;
  size_t at = 0;
  for (size_t i = 0; i < N; ++i) {
    packed.offsets[i] = static_cast<uint16_t>(at);
    for (char c : names[i]) packed.chars[at++] = c;
  }
  packed.offsets[N] = static_cast<uint16_t>(at);
  constexpr size_t kMask = PackedNames<N, Chars>::kSlots - 1;
  for (size_t i = 0; i < N; ++i) {
    size_t slot = name_list_internal::Hash(names[i]) & kMask;
    while (packed.slots[slot] != 0) {
      if (names[packed.slots[slot] - 1] == names[i]) {
        throw "a name is listed twice";
      }
      slot = (slot + 1) & kMask;
    }
    packed.slots[slot] = static_cast<uint16_t>(i + 1);
  }
  return packed;
}

template <size_t N>
class NameList {
 public:
  template <size_t Chars>
  constexpr explicit NameList(const PackedNames<N, Chars>& packed)
      : chars_(packed.chars.data()),
        offsets_(packed.offsets.data()),
        slots_(packed.slots.data()),
        mask_(static_cast<uint32_t>(PackedNames<N, Chars>::kSlots - 1)) {}

  static constexpr size_t size() { return N; }

  std::string_view operator[](size_t i) const {
    return {chars_ + offsets_[i],
            static_cast<size_t>(offsets_[i + 1] - offsets_[i])};
  }

  // The position of name, or -1 when no name of the list is equal.
  long Find(std::string_view name) const {
    uint32_t slot = name_list_internal::Hash(name) & mask_;
    for (uint16_t entry; (entry = slots_[slot]) != 0;
         slot = (slot + 1) & mask_) {
      if ((*this)[entry - 1u] == name) return static_cast<long>(entry - 1u);
    }
    return -1;
  }

  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(const NameList* list, size_t i) : list_(list), i_(i) {}
    std::string_view operator*() const { return (*list_)[i_]; }
    std::string_view operator[](difference_type n) const {
      return (*list_)[i_ + n];
    }
    Iterator& operator++() { ++i_; return *this; }
    Iterator operator++(int) { Iterator old = *this; ++i_; return old; }
    Iterator& operator--() { --i_; return *this; }
    Iterator operator--(int) { Iterator old = *this; --i_; return old; }
    Iterator& operator+=(difference_type n) { i_ += n; return *this; }
    Iterator& operator-=(difference_type n) { i_ -= n; return *this; }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
      return static_cast<difference_type>(a.i_) -
             static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a.i_ == b.i_;
    }
    friend auto operator<=>(const Iterator& a, const Iterator& b) {
      return a.i_ <=> b.i_;
    }

   private:
    const NameList* list_ = nullptr;
    size_t i_ = 0;
  };

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, N); }

 private:
  const char* chars_;
  const uint16_t* offsets_;
  const uint16_t* slots_;
  uint32_t mask_;
};

}  // namespace torvelin

#endif  // TORVELIN_FRAME_NAME_LIST_H_
