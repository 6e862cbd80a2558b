#pragma once

#include <cmath>

namespace calibration {

/// Angles with a smaller sine are rounding noise.
inline constexpr double StraightSine = 1e-10;

/// A place or a step in the plane of the counts: X is raw pressure, Y raw temperature.
struct Vector {
    double X = 0;
    double Y = 0;

    Vector operator+(Vector other) const { return {X + other.X, Y + other.Y}; }
    Vector operator-(Vector other) const { return {X - other.X, Y - other.Y}; }
    Vector operator/(double divisor) const { return {X / divisor, Y / divisor}; }
};

inline double ScalarProduct(Vector a, Vector b) {
    return a.X * b.X + a.Y * b.Y;
}

/// Positive when b points to the left of a.
inline double VectorProduct(Vector a, Vector b) {
    return a.X * b.Y - a.Y * b.X;
}

inline double SquaredDistance(Vector a, Vector b) {
    return ScalarProduct(a - b, a - b);
}

inline Vector Unit(Vector a) {
    return a / std::hypot(a.X, a.Y);
}

inline Vector TurnedLeft(Vector a) {
    return {-a.Y, a.X};
}

/// Of the angle from a to b.
inline double Sine(Vector a, Vector b) {
    return VectorProduct(a, b) / std::sqrt(ScalarProduct(a, a) * ScalarProduct(b, b));
}

}  // namespace calibration
