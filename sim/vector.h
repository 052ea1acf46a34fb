#pragma once

#include <cstdint>

// The ball's velocity: a speed in pixels per second and a direction in degrees,
// clockwise on screen from the +x axis (0 right, 90 down). Angles are never normalised.
class TVettore
{
public:
    std::int32_t GetIntensita() const { return FIntensita; }
    void SetIntensita(std::int32_t value) { FIntensita = value; }
    std::int32_t GetAngolo() const { return FAngolo; }
    void SetAngolo(std::int32_t value) { FAngolo = value; }

private:
    std::int32_t FIntensita = 0;
    std::int32_t FAngolo = 0;
};
