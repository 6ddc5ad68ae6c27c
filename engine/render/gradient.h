#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

/// A value that changes from 0 to 1 in straight lines through keys, which are given in rising order of time.
template <class T>
class Ramp {
 public:
  struct Key {
    float time;
    T value;
  };

  Ramp(T constant) : _keys{{0.f, constant}} {}
  /// At least one key.
  Ramp(std::initializer_list<Key> keys) : _keys(keys) {}

  T At(float time) const {
    const Key* before = &_keys.at(0);
    for (const Key& key : _keys) {
      if (time < key.time) return Lerp(before->value, key.value, InverseLerp(before->time, key.time, time));
      before = &key;
    }
    return before->value;
  }

 private:
  std::vector<Key> _keys;
};

using Gradient = Ramp<Color>;
