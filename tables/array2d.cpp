/*
 * Builds the message for an access outside the array, such as "cell (4, 0) outside an array of 4 x
 * 7", and throws it.
 */
#include "tables/array2d.h"

#include <string>

#include "platform/exceptions.h"

void ThrowOutOfBounds(int row, int column, int rows, int columns) {
    throw platform::OutOfBoundsException("cell (" + std::to_string(row) + ", " +
                                         std::to_string(column) + ") outside an array of " +
                                         std::to_string(rows) + " x " + std::to_string(columns));
}
