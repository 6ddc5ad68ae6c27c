#pragma once

#include <vector>

#include "game/driving/roads/road_coordinates.h"

/// One value for each cell of the road grid.
template <class T>
class Grid {
 public:
  Grid() = default;
  /// `blank` fills the cells, and is what every place outside them reads as.
  Grid(int width, int height, T blank = {})
      : _width(width), _height(height), _blank(blank), _cells(static_cast<std::size_t>(width * height), blank) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Contains(RoadCoordinates cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < _width && cell.y < _height;
  }

  const T& operator[](RoadCoordinates cell) const { return Contains(cell) ? _cells[IndexOf(cell)] : _blank; }

  /// Ignored outside the grid.
  void Set(RoadCoordinates cell, T value) {
    if (Contains(cell)) _cells[IndexOf(cell)] = value;
  }

  /// Column by column from the west, each from the north.
  const std::vector<T>& Cells() const { return _cells; }

 private:
  std::size_t IndexOf(RoadCoordinates cell) const { return static_cast<std::size_t>(cell.x * _height + cell.y); }

  int _width = 0;
  int _height = 0;
  T _blank{};
  std::vector<T> _cells;
};
