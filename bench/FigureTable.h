#pragma once

#include "FigureResult.h"

#include <cstdio>
#include <vector>

// Prints the figures as a table, each followed by its notes.
void printFigureTable(const std::vector<FigureResult> &figures, std::FILE *out);
