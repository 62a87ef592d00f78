#pragma once

// The tests read sprite sheets as strictly as the builder's contact sheets do.
#include "tools/wadbuild/sheet_reader.h"
