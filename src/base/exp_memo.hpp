#pragma once

// std::exp of arguments that come back day after day: a term of a layer's
// depth, of a fixed parameter, of a rooting depth that has stopped growing.
// A small direct-mapped table keeps each argument's bits with its value, so a
// repeated argument costs a look-up and gives exactly the bits std::exp gives
// (a new argument is computed and replaces the entry of its slot). One memo
// per call site, living for the run; single-threaded like the HRU day.

#include <bit>
#include <cmath>
#include <cstdint>

namespace okav {

template <int SlotBits = 6>
class ExpMemo {
  static_assert(SlotBits >= 1 && SlotBits <= 12, "a memo of 2 to 4096 slots");
  static constexpr int SLOTS = 1 << SlotBits;

 public:
  // Every slot starts as the argument 0 with its exact value 1.
  constexpr ExpMemo() {
    for (int k = 0; k < SLOTS; ++k) {
      key_[k] = 0u;
      value_[k] = 1.0f;
    }
  }

  float operator()(float x) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    // Multiplicative hash: the high bits of the product mix the exponent and
    // the leading mantissa bits, where nearby depths and parameters differ.
    const std::uint32_t slot = (bits * 2654435761u) >> (32 - SlotBits);
    if (key_[slot] == bits) return value_[slot];
    const float v = std::exp(x);
    key_[slot] = bits;
    value_[slot] = v;
    return v;
  }

 private:
  std::uint32_t key_[SLOTS];
  float value_[SLOTS];
};

// The value of a function at the last argument it was asked for, kept by the
// argument's bits: the HRUs of a subbasin share their air temperature and
// follow one another, so a function of that temperature is worked out once
// for all of them. A new argument is computed and replaces the kept one.
class LastValue {
 public:
  template <class F>
  float operator()(float x, F&& f) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    if (!known_ || bits != bits_) {
      value_ = f(x);
      bits_ = bits;
      known_ = true;
    }
    return value_;
  }

 private:
  std::uint32_t bits_ = 0;
  bool known_ = false;
  float value_ = 0.0f;
};

// The values of a function kept by their arguments' bits in a small
// direct-mapped table, as ExpMemo keeps std::exp: the steps of a day whose
// temperatures mirror each other about the day's warmest hour take the same
// value, worked out once. A slot holds no argument until its first.
template <int SlotBits = 5>
class KeptValues {
  static_assert(SlotBits >= 1 && SlotBits <= 12, "a memo of 2 to 4096 slots");
  static constexpr int SLOTS = 1 << SlotBits;
  // A slot's key: the argument's bits with bit 32 set, which no empty slot has.
  static constexpr std::uint64_t kKnown = std::uint64_t{1} << 32;

 public:
  template <class F>
  float operator()(float x, F&& f) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t slot = (bits * 2654435761u) >> (32 - SlotBits);
    if (key_[slot] == (bits | kKnown)) return value_[slot];
    const float v = f(x);
    key_[slot] = bits | kKnown;
    value_[slot] = v;
    return v;
  }

 private:
  std::uint64_t key_[SLOTS] = {};
  float value_[SLOTS] = {};
};

}  // namespace okav
