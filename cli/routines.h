// The command-line tool's routine table and output.
#ifndef MORVANEL_CLI_ROUTINES_H
#define MORVANEL_CLI_ROUTINES_H

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "morvanel/abi.h"
#include "morvanel/host.h"

namespace morv::cli {

struct Request {
  std::vector<double> temperatures_K;
  double pressure_Pa = 101325.0;
  std::vector<double> x;
  morv_int kcalc = 3, kdiag = 4, nds = 1;
  morv_int phase = 1;  // 1 vapour, 2 liquid
  bool range_warnings = true;
  std::vector<double> values;  // --values: one per component (MORV_PHS101's source)
  // Called after each temperature row: rows done, rows in all, the row's temperature.
  std::function<void(std::size_t, std::size_t, double)> progress;
};

struct Column {
  std::string label, units;
};

struct Message {
  std::size_t row;  // index of the temperature row that wrote it
  std::vector<std::string> lines;
};

struct Result {
  std::string routine, model;
  bool temperature = true;                // false: a routine without a temperature
  std::vector<Column> columns;            // the first is the temperature (or the row labels)
  std::vector<std::vector<double>> rows;  // NaN where a value was not computed
  std::vector<std::string> labels;        // without a temperature: the label of each row
  std::vector<Message> messages;
};

// Arrays by global component number, held for the whole sweep (so defaults written and
// checked flags persist from one temperature to the next, as in a simulator).
struct Session {
  const engine::Problem& problem;
  const Request& req;
  std::map<std::string, std::vector<double>, std::less<>> arrays;
  std::vector<morv_word> cmpid, formula;
  std::vector<morv_int> idx;
  std::vector<double>& array(std::string_view name);
};

// A routine of the tool. With a temperature: `columns` gives the columns after T and `row`
// computes one row per temperature. Without one (`table` set, `row` unused): `columns`
// gives every column, the first naming the row labels, and `table` computes the one
// result table: a label and the values after the label column for each row.
// `needs_components` false: the routine reads no component data (--comp may be left out).
struct RoutineSpec {
  std::string_view name, model, what;
  std::vector<Column> (*columns)(Session&);
  void (*row)(Session&, double t, std::vector<double>& out);
  void (*table)(Session&, std::vector<std::string>& labels, std::vector<std::vector<double>>& rows) = nullptr;
  bool needs_components = true;
  bool has_temperature() const { return table == nullptr; }
};

const std::vector<RoutineSpec>& routines();
const RoutineSpec* find_routine(std::string_view name);
std::vector<std::string> component_names();

Result evaluate(const RoutineSpec& spec, const engine::Problem& problem, const Request& req);

void print_table(const Result& r);
void print_csv(const Result& r);
void print_json(const Result& r);

}  // namespace morv::cli

#endif
