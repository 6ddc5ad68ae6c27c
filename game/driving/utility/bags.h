#pragma once

#include <memory>
#include <vector>

#include "game/driving/utility/extensions.h"

/// Elements that are handed out pass after pass, each once in a pass.
template <class T>
class Bag {
 public:
  /// The element can still come in the present pass.
  void Add(T element) {
    _elemAll->push_back(element);
    _elemLeft.push_back(std::move(element));
  }

  /// Takes the element out of the present pass only.
  bool RemoveLeft(const T& element) { return EraseFirst(_elemLeft, element); }

  int Count() const { return static_cast<int>(_elemAll->size()); }
  int CountLeft() const { return static_cast<int>(_elemLeft.size()); }

 protected:
  explicit Bag(std::shared_ptr<std::vector<T>> elements) : _elemAll(std::move(elements)) {}

  static bool EraseFirst(std::vector<T>& list, const T& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
  }

  std::shared_ptr<std::vector<T>> _elemAll;
  std::vector<T> _elemLeft;
};

/// Hands its elements out in random order, never the same one twice in a row.
template <class T>
class RandomList : public Bag<T> {
 public:
  explicit RandomList(std::vector<T> elements = {}) : Bag<T>(std::make_shared<std::vector<T>>(std::move(elements))) {}
  /// The list stays the caller's too: changes to it show in the next pass.
  explicit RandomList(std::shared_ptr<std::vector<T>> elements) : Bag<T>(std::move(elements)) {}

  /// The default value when there are no elements.
  T Get() {
    std::vector<T>& left = this->_elemLeft;
    if (left.empty()) {
      left = *this->_elemAll;
      Extensions::EList::Shuffle(left);
      if (left.empty()) return {};
    }
    auto drawn = left.begin() + Random::Range(0, this->CountLeft());
    if (*drawn == _lastRandomGot && ++drawn == left.end()) drawn = left.begin();
    _lastRandomGot = std::move(*drawn);
    left.erase(drawn);
    return _lastRandomGot;
  }

  /// Takes the element out of later passes only.
  bool RemoveFromAll(const T& element) { return this->EraseFirst(*this->_elemAll, element); }

  bool Remove(const T& element) {
    this->RemoveLeft(element);
    return RemoveFromAll(element);
  }

 private:
  T _lastRandomGot{};
};

/// Hands out its elements from the last to the first, over and over. It never holds fewer than two.
template <class T>
class CyclicList : public Bag<T> {
 public:
  explicit CyclicList(std::vector<T> elements) : Bag<T>(std::make_shared<std::vector<T>>(std::move(elements))) {
    if (this->Count() < kFewest) throw std::invalid_argument("Received list contains one or none elements.");
  }

  T Get() {
    if (this->_elemLeft.empty()) this->_elemLeft = *this->_elemAll;
    return Extensions::EList::GetLastAndRemove(this->_elemLeft);
  }

  /// Takes the element out of later passes only.
  bool RemoveFromAll(const T& element) {
    if (this->Count() > kFewest) return this->EraseFirst(*this->_elemAll, element);
    Log::Error("Can't remove an element because list will contain one item or no items at all.");
    return false;
  }

  bool Remove(const T& element) {
    this->RemoveLeft(element);
    return RemoveFromAll(element);
  }

 private:
  static constexpr int kFewest = 2;
};
