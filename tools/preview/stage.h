#pragma once

struct Options;

/// Adds the camera, the sun, the floor and the night that the options ask for to a subject that is already built.
void SetStage(const Options& options);
