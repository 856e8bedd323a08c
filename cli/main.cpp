// morvanel: evaluates MORVANEL routines for components of the embedded databank over a
// temperature range and prints the values, their temperature derivatives and the messages
// the routines wrote, as a simulator would show them.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/plot.h"
#include "cli/routines.h"
#include "cli/validate.h"
#include "morvanel/engine.h"
#include "morvanel/host.h"

namespace {

constexpr const char* kUsage = R"(usage: morvanel ROUTINE --comp NAME[,NAME...] --temp T|T1:T2:STEP [options]
       morvanel validate [--out DIR] [--data DIR]

Evaluates a MORVANEL routine for components of the embedded databank over a range of
temperatures and prints a table of values and temperature derivatives with units,
followed by the messages the routine wrote. A routine without a temperature (so marked
in --list) prints its one result table and needs no --temp; the placeholders need no
--comp either.

  ROUTINE            routine (VL001) or model name (VL0CAVT); see --list
  --comp A,B,...     components: databank names, aliases or identifiers
  --temp T1:T2:STEP  temperatures, K (a single value or a range, both ends included)
  --pres P           pressure, Pa (routines that take one; default 101325)
  --x X1,X2,...      mole fractions for mixture routines (default: equal)
  --set P=V[,V...]   override parameter P (e.g. TC=500,560): one value per component;
                     P(E)=... overrides element E of a parameter with several per
                     component (e.g. CPSPOL(6)=200). May be repeated.
  --params FILE      overrides from a file, one parameter a line as for --set:
                         # critical temperatures, K
                         TC = 507.6, 540.2
                         CPSPOL(6) = 200, 210
                     ('#' starts a comment; blank lines are skipped). --set given
                     on the command line wins over the file.
  --values V1,...    values given to routines that take them (PHS101), one per
                     component (default 0)
  --phase P          vapour (default) or liquid, for routines that take a phase
  --kcalc N          calculation code (default 3: value and derivative)
  --kdiag N          diagnostic level (default 4)
  --nds N            parameter data set number (default 1)
  --format F         table (default), csv or json
  --plot FILE.svg    also draw the values and derivatives against temperature into an
                     SVG file (messages marked)
  --no-warnings      switch the range warnings off
  --list             list the routines, the databank components and the parameters
  --help             this text

A sweep that takes a while shows its progress on standard error when that is a
terminal. Errors are reported in one line on standard error, with exit status 2.

morvanel validate compares the models with reference data (the IAPWS-IF97 table of
tests/data, the databank's DIPPR 105, 101 and 106 sets) and writes the page
DIR/index.md (default DIR: validation) with SVG plots of the deviations beside it;
--data DIR reads the reference tables from DIR instead of the source tree's tests/data.
)";

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "morvanel: %s\n", what.c_str());
  std::exit(2);
}

bool parse_real(const std::string& s, double* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  *v = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(*v) && errno != ERANGE;
}

bool parse_int(const std::string& s, long long* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  *v = std::strtoll(s.c_str(), &end, 10);
  return end && *end == '\0' && errno != ERANGE;
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return out;
}

std::string trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::vector<double> temperatures(const std::string& spec) {
  const auto parts = split(spec, ':');
  std::vector<double> t;
  double a = 0, b = 0, step = 0;
  if (parts.size() == 1) {
    if (!parse_real(parts[0], &a)) fail("temperature '" + spec + "' is not a number (expected T or T1:T2:STEP, K)");
    t.push_back(a);
  } else if (parts.size() == 3) {
    if (!parse_real(parts[0], &a) || !parse_real(parts[1], &b) || !parse_real(parts[2], &step))
      fail("temperature range '" + spec + "' does not parse (expected T1:T2:STEP, K)");
    if (step <= 0) fail("temperature step must be positive, got '" + parts[2] + "'");
    if (b < a) fail("temperature range '" + spec + "' is empty (T2 below T1)");
    const double points = std::floor((b - a) / step + 1e-9) + 1;
    if (!(points <= 100000)) fail("temperature range '" + spec + "' has more than 100000 points");
    const long long n = static_cast<long long>(points);
    for (long long k = 0; k < n; ++k) t.push_back(a + static_cast<double>(k) * step);
  } else {
    fail("temperature '" + spec + "' does not parse (expected T or T1:T2:STEP, K)");
  }
  for (double v : t)
    if (v <= 0) fail("temperature must be positive (K), got " + std::to_string(v));
  return t;
}

// Overrides of databank parameters: NAME or NAME(E), then one value per component.
// `where` prefixes every error ("--set" or "FILE:LINE:").
const morv::engine::ParamInfo* find_parameter(const std::string& name) {
  for (const auto& p : morv::engine::parameters())
    if (p.name == name) return &p;
  return nullptr;
}

void apply_override(morv::engine::Problem& problem, const std::string& where, const std::string& target,
                    const std::vector<std::string>& values) {
  std::string name = target;
  long long element = 1;
  const std::size_t open = target.find('(');
  if (open != std::string::npos) {
    const std::size_t close = target.find(')', open);
    if (close != target.size() - 1 || !parse_int(target.substr(open + 1, close - open - 1), &element))
      fail(where + " parameter '" + target + "' is not NAME or NAME(ELEMENT)");
    name = target.substr(0, open);
  }
  if (name.empty()) fail(where + " expected a parameter name before '='");
  const morv::engine::ParamInfo* info = find_parameter(name);
  if (!info) fail(where + " unknown parameter '" + name + "' (the parameters are listed by --list)");
  if (element < 1 || element > info->per_component)
    fail(where + " element " + std::to_string(element) + " of " + name + " is outside 1.." +
         std::to_string(info->per_component));
  const int n = problem.size();
  if (static_cast<int>(values.size()) != n)
    fail(where + " " + target + " has " + std::to_string(values.size()) + (values.size() == 1 ? " value" : " values") +
         " for " + std::to_string(n) + (n == 1 ? " component" : " components") + " (expected one per component)");
  for (int k = 1; k <= n; ++k) {
    const std::string v = trim(values[static_cast<std::size_t>(k - 1)]);
    double x = 0;
    if (!parse_real(v, &x)) fail(where + " value '" + v + "' of " + target + " is not a number");
    problem.set(name, k, x, static_cast<int>(element));
  }
}

void apply_set(morv::engine::Problem& problem, const std::string& s) {
  const std::size_t eq = s.find('=');
  if (eq == std::string::npos) fail("--set '" + s + "' is not PARAM=VALUE[,VALUE...]");
  apply_override(problem, "--set", trim(s.substr(0, eq)), split(s.substr(eq + 1), ','));
}

void apply_params_file(morv::engine::Problem& problem, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) fail("cannot open parameter file '" + path + "': " + std::strerror(errno));
  std::string text;
  char buf[4096];
  std::size_t got = 0;
  errno = 0;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
  const int saved = errno;
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) fail("cannot read parameter file '" + path + "': " + std::strerror(saved));
  const auto lines = split(text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string where = path + ":" + std::to_string(i + 1) + ":";
    std::string line = lines[i];
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    line = trim(line);
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) fail(where + " expected PARAM = VALUE[, VALUE...], got '" + line + "'");
    apply_override(problem, where, trim(line.substr(0, eq)), split(line.substr(eq + 1), ','));
  }
}

void list() {
  std::printf("Routines:\n");
  for (const auto& r : morv::cli::routines())
    std::printf("  %-8s %-9s %s\n", std::string(r.name).c_str(), std::string(r.model).c_str(),
                std::string(r.what).c_str());
  std::printf("\nComponents:\n");
  for (const auto& c : morv::cli::component_names()) std::printf("  %s\n", c.c_str());
  std::printf("\nParameters (--set, --params; elements per component, units):\n");
  for (const auto& p : morv::engine::parameters())
    std::printf("  %-8s %3d  %-16s %s\n", std::string(p.name).c_str(), p.per_component, std::string(p.units).c_str(),
                std::string(p.what).c_str());
}

// The progress of a sweep on standard error: "\r  123/1000 T = 350 K", refreshed at most
// every 100 ms, first after 100 ms (a short sweep shows nothing), erased at the end.
class Progress {
 public:
  explicit Progress(bool immediate) : start_(Clock::now()), immediate_(immediate) {}
  ~Progress() { finish(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  void finish() {
    if (width_ == 0) return;
    std::fprintf(stderr, "\r%*s\r", static_cast<int>(width_), "");
    std::fflush(stderr);
    width_ = 0;
  }
  void update(std::size_t done, std::size_t total, double t) {
    const auto now = Clock::now();
    const bool due = shown_ ? now - last_ >= kInterval : immediate_ || now - start_ >= kInterval;
    if (!due || done >= total) return;
    char line[96];
    const int w = std::snprintf(line, sizeof line, "  %zu/%zu T = %.1f K", done, total, t);
    if (w <= 0) return;
    const std::size_t len = static_cast<std::size_t>(w) < sizeof line ? static_cast<std::size_t>(w) : sizeof line - 1;
    std::fprintf(stderr, "\r%s%*s", line, static_cast<int>(width_ > len ? width_ - len : 0), "");
    std::fflush(stderr);
    if (len > width_) width_ = len;
    shown_ = true;
    last_ = now;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{100};
  Clock::time_point start_, last_;
  bool immediate_, shown_ = false;
  std::size_t width_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (args[0] == "validate") return morv::cli::run_validate(std::vector<std::string>(args.begin() + 1, args.end()));
  morv::cli::Request req;
  std::string routine, comps, temps, xs, values, format = "table", plot;
  bool have_comps = false, have_temps = false, force_progress = false;
  std::vector<std::string> sets, param_files;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    auto value = [&](const char* opt) -> std::string {
      if (k + 1 >= args.size()) fail(std::string("option ") + opt + " needs a value");
      return args[++k];
    };
    long long iv = 0;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--list") {
      list();
      return 0;
    } else if (a == "--comp") {
      comps = value("--comp");
      have_comps = true;
    } else if (a == "--temp") {
      temps = value("--temp");
      have_temps = true;
    } else if (a == "--pres") {
      const std::string v = value("--pres");
      if (!parse_real(v, &req.pressure_Pa) || req.pressure_Pa <= 0)
        fail("pressure '" + v + "' is not a positive number (Pa)");
    } else if (a == "--x") {
      xs = value("--x");
    } else if (a == "--set") {
      sets.push_back(value("--set"));
    } else if (a == "--params") {
      param_files.push_back(value("--params"));
      if (param_files.back().empty()) fail("option --params needs a file name");
    } else if (a == "--values") {
      values = value("--values");
    } else if (a == "--phase") {
      const std::string v = value("--phase");
      if (v == "vapour" || v == "vapor" || v == "1") req.phase = 1;
      else if (v == "liquid" || v == "2") req.phase = 2;
      else fail("phase '" + v + "' is not vapour or liquid");
    } else if (a == "--kcalc") {
      const std::string v = value("--kcalc");
      if (!parse_int(v, &iv)) fail("calculation code '" + v + "' is not an integer");
      req.kcalc = iv;
    } else if (a == "--kdiag") {
      const std::string v = value("--kdiag");
      if (!parse_int(v, &iv)) fail("diagnostic level '" + v + "' is not an integer");
      req.kdiag = iv;
    } else if (a == "--nds") {
      const std::string v = value("--nds");
      if (!parse_int(v, &iv) || iv < 1) fail("data set number '" + v + "' is not a positive integer");
      req.nds = iv;
    } else if (a == "--format") {
      format = value("--format");
      if (format != "table" && format != "csv" && format != "json")
        fail("format '" + format + "' is not one of table, csv, json");
    } else if (a == "--plot") {
      plot = value("--plot");
      if (plot.empty()) fail("option --plot needs a file name");
    } else if (a == "--no-warnings") {
      req.range_warnings = false;
    } else if (a == "--progress-always") {  // not in the usage: shows the progress without a terminal (tests)
      force_progress = true;
    } else if (!a.empty() && a[0] == '-') {
      fail("unknown option '" + a + "' (see --help)");
    } else if (routine.empty()) {
      routine = a;
    } else {
      fail("unexpected argument '" + a + "' (see --help)");
    }
  }
  if (routine.empty()) fail("no routine given (see --list)");
  const morv::cli::RoutineSpec* spec = morv::cli::find_routine(routine);
  if (!spec) fail("unknown routine '" + routine + "' (see --list)");
  const bool with_t = spec->has_temperature();
  if (comps.empty() && (spec->needs_components || have_comps))
    fail("no components given (--comp NAME[,NAME...])");
  if (temps.empty() && (with_t || have_temps)) fail("no temperature given (--temp T or T1:T2:STEP, K)");
  if (!plot.empty() && !with_t)
    fail("--plot draws against temperature, and " + std::string(spec->name) + " has none");

  std::string unknown;
  auto problem = morv::engine::Problem::from_names(comps.empty() ? std::vector<std::string>{} : split(comps, ','),
                                                   &unknown);
  if (!problem) fail("unknown component '" + unknown + "' (see --list)");
  const int n = problem->size();
  if (!xs.empty()) {
    const auto parts = split(xs, ',');
    if (static_cast<int>(parts.size()) != n)
      fail("--x has " + std::to_string(parts.size()) + " mole fractions for " + std::to_string(n) + " components");
    double sum = 0;
    for (const auto& p : parts) {
      double v = 0;
      if (!parse_real(p, &v) || v < 0) fail("mole fraction '" + p + "' is not a non-negative number");
      req.x.push_back(v);
      sum += v;
    }
    if (!(sum > 0)) fail("--x: the mole fractions are all zero (expected at least one positive)");
  } else if (n > 0) {
    req.x.assign(static_cast<std::size_t>(n), 1.0 / n);
  }
  if (!values.empty()) {
    const auto parts = split(values, ',');
    if (static_cast<int>(parts.size()) != n)
      fail("--values has " + std::to_string(parts.size()) + " values for " + std::to_string(n) +
           " components (expected one per component)");
    for (const auto& p : parts) {
      double v = 0;
      if (!parse_real(p, &v)) fail("value '" + p + "' of --values is not a number");
      req.values.push_back(v);
    }
  }
  for (const auto& f : param_files) apply_params_file(*problem, f);
  for (const auto& s : sets) apply_set(*problem, s);
  if (!temps.empty()) req.temperatures_K = temperatures(temps);

  Progress progress(force_progress);
  if (with_t && (force_progress || isatty(STDERR_FILENO)))
    req.progress = [&progress](std::size_t done, std::size_t total, double t) { progress.update(done, total, t); };

  morv::engine::set_echo(nullptr);
  const morv::cli::Result result = morv::cli::evaluate(*spec, *problem, req);
  progress.finish();

  if (format == "csv") morv::cli::print_csv(result);
  else if (format == "json") morv::cli::print_json(result);
  else morv::cli::print_table(result);
  if (!plot.empty()) {
    std::fflush(stdout);
    std::string why;
    if (!morv::cli::write_svg(result, plot, &why)) fail(why);
  }
  return 0;
}
