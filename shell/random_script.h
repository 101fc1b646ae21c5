// Scripted draws for the tests: the next draws of the random source, each a value in [0, 1) that
// stands for where the draw falls in its span. The game itself never scripts a draw.
#pragma once

#include <cstddef>
#include <vector>

namespace game {

// Replaces any draws still scripted; once they are used up the seeded source answers again.
void scriptRandom(const std::vector<double> &units);
std::size_t scriptedLeft();  // scripted draws not yet taken

}  // namespace game
