// Measures every performance target and prints the table of docs/performance.md.
#pragma once

// `runs` is how often each timed scenario is played. Gives whether every target was met.
bool PrintReport(int runs);
