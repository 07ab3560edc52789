#pragma once
// A lower folder that includes a folder above it.
#include "shell/StartUp.h"
