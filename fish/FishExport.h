#pragma once

#if defined(FISH_BUILDING_LIBRARY)
#define FISH_EXPORT __attribute__((visibility("default")))
#else
#define FISH_EXPORT
#endif
