#pragma once

/// A lane of the highway. The oncoming traffic has the left one.
enum class Line { Left, Central, Right };
