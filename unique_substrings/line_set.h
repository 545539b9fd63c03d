// The line-set test form shared by the array-based line solvers: a count, then
// that many whole lines; one answer line per counted line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads the count and then up to that many whole lines into `lines` (from
// unsynchronised standard streams, input untied from output). A count that
// cannot be read is 0; a negative one is refused. Lines the input does not
// hold are empty; they are not stored, since an empty line holds no window,
// and are answered "?" by write_answers. Returns the count.
int32_t read_line_set(std::vector<std::string>& lines);

// Writes one answer line: the answer, or "?" when it is empty.
void write_answer(std::string_view answer);

// Writes "?" for each of the lines stored .. count - 1 that the input did not hold.
void write_missing_answers(std::size_t stored, int32_t count);

// Writes the answers of a line set read with `stored` lines out of `count`:
// answer_of(i) for each stored line i in order (each computed just before it
// is written), then "?" for every missing line.
template <class AnswerOf>
void write_answers(std::size_t stored, int32_t count, AnswerOf answer_of) {
  for (std::size_t i = 0; i < stored; ++i) write_answer(answer_of(i));
  write_missing_answers(stored, count);
}

// The whole run of a solver that answers one line at a time: reads the line
// set, then writes shortest_unique(lines, i) for each line (empty meaning no
// answer) and "?" for the missing ones. Returns 0.
int answer_each_line(std::string (*shortest_unique)(const std::vector<std::string>& lines, std::size_t i));
