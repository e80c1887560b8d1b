#pragma once

#include <cstddef>
#include <vector>

// Raises OutOfBoundsException for the cell (row, column) of a rows x columns array.
[[noreturn]] void ThrowOutOfBounds(int row, int column, int rows, int columns);

// A two-dimensional array of fixed shape, created with every cell value-initialised; any access
// outside its bounds raises OutOfBoundsException. Indices count from 0.
template <class T>
class Array2D {
  public:
    Array2D(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }

    const T& operator()(int row, int column) const { return cells_[Index(row, column)]; }
    T& operator()(int row, int column) { return cells_[Index(row, column)]; }

  private:
    std::size_t Index(int row, int column) const {
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
            ThrowOutOfBounds(row, column, rows_, columns_);
        }
        return static_cast<std::size_t>(row * columns_ + column);
    }

    int rows_;
    int columns_;
    std::vector<T> cells_;
};
