#pragma once

#include "platform/math/Vector.h"

namespace ostrel {

/// A corner of a border, stored in whole ten-thousandths of a world unit so that corners compare exactly.
struct BorderVertex
{
    struct Quantized
    {
        int x = 0;
        int y = 0;
        int z = 0;

        friend bool operator==(Quantized, Quantized) = default;
    };

    /// Quantised units in one world unit.
    static constexpr float clipperScaling = 10000;

    BorderVertex() = default;
    /// Truncates values that are already in quantised units.
    BorderVertex(float x, float y, float z);
    BorderVertex(int x, int y, int z) : quantized{x, y, z} {}
    BorderVertex(Quantized quantized, Vector3 bisector) : quantized(quantized), bisector(bisector) {}

    /// In world units.
    Vector3 position() const { return QuantizedAsFloats() / clipperScaling; }
    Vector3 QuantizedAsFloats() const;

    int x() const { return quantized.x; }
    int y() const { return quantized.y; }
    void SetX(int value) { quantized.x = value; }
    void SetY(int value) { quantized.y = value; }

    /// Compares every field, where `==` compares only the place in the plane.
    bool Equals(const BorderVertex& other) const { return quantized == other.quantized && bisector == other.bisector; }
    /// Agrees with `Equals`.
    size_t GetHashCode() const;
    friend bool operator==(const BorderVertex& a, const BorderVertex& b) { return a.x() == b.x() && a.y() == b.y(); }

    // Callbacks for a polygon clipper whose points carry a third value.
    static void ZFillFunction(const BorderVertex& bot1, const BorderVertex& top1, const BorderVertex& bot2,
                              const BorderVertex& top2, BorderVertex& pt);
    static void ZAssignFunction(const BorderVertex& source, BorderVertex& target);
    static void ZSwapFunction(BorderVertex& a, BorderVertex& b);

    Quantized quantized;
    /// Points to the inside of the loop; zero unless set.
    Vector3 bisector;
};

} // namespace ostrel
