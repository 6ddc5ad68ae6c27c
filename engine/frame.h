#pragma once

#include <functional>

/// Advances everything by one logic frame of 1/60 s. `draw`, when given, is called where the picture is complete.
void RunFrame(const std::function<void()>& draw = {});

/// Tell every woken component on an active object.
void NotifyApplicationFocus(bool focused);
void NotifyApplicationPause(bool paused);
void NotifyApplicationQuit();

/// Destroys every object, the kept ones included, for the end of the run.
void DestroyAllObjects();
