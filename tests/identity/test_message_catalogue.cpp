// The routine reference lists every message a routine writes: every routine of the identity
// registry is driven into its message paths (one parameter missing, temperatures inside and
// far outside its range, KVR_IRRCHK answering yes), and each (tag, level, number) the
// engine logs must be documented for that routine, with its gate, in the catalogue that
// tools/gen_routine_docs.py writes from the header comments.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fp_traps.h"
#include "host_fixture.h"
#include "registry.h"

namespace morv::test {
namespace {

using Key = std::tuple<std::string, std::int64_t, std::int64_t>;  // tag, level, number

struct Catalogue {
  std::set<std::string> routines;
  std::map<std::string, std::map<Key, std::string>> messages;  // routine -> key -> gate
  std::string error;
};

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::string f;
  std::istringstream in(line);
  while (std::getline(in, f, '\t')) out.push_back(f);
  return out;
}

Catalogue read_catalogue() {
  Catalogue c;
  std::ifstream in(std::string(MORV_TEST_DATA_DIR) + "/message_catalogue.tsv");
  if (!in) {
    c.error = "message_catalogue.tsv not found: run tools/gen_routine_docs.py";
    return c;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = fields(line);
    if (f[0] == "R" && f.size() == 2) {
      c.routines.insert(f[1]);
    } else if (f[0] == "M" && f.size() == 6 && f[2].size() == 16 && (f[5] == "range" || f[5] == "ask" || f[5] == "both")) {
      c.messages[f[1]][Key{f[2], std::stoll(f[3]), std::stoll(f[4])}] = f[5];
    } else {
      c.error = "cannot read catalogue line: " + line;
      return c;
    }
  }
  return c;
}

const Catalogue& catalogue() {
  static const Catalogue c = read_catalogue();
  return c;
}

// "PHIMGPSW_liquid" -> "MORV_PHIMGPSW".
std::string routine_of(const std::string& entry) { return "MORV_" + entry.substr(0, entry.find('_')); }

// Everything the routine asks KVR_IRRCHK about while being driven, with the range-warning
// switch as given and every answer yes.
std::set<Key> drive(const Entry& entry, bool range_warnings) {
  FpTrapsOff guard;  // out-of-range temperatures and a missing parameter on purpose
  engine::reset();
  engine::set_answer(1);
  std::int64_t on = range_warnings ? 1 : 0;
  std::memcpy(&KVR_ERRTWO[56], &on, sizeof on);
  auto call = entry.make();
  call->unset_parameter();
  const int n = call->outputs();
  std::vector<double> v(static_cast<std::size_t>(n)), dv(v);
  for (double t : call->points())
    for (double scale : {1.0, 3.0, 0.3, 10.0})
      for (morv_int kcalc : {3, 1, 2}) call->run(t * scale, kcalc, v.data(), dv.data());
  std::set<Key> seen;
  for (const auto& g : engine::log().gates) seen.insert(Key{g.tag, g.level, g.number});
  return seen;
}

std::string show(const Key& k) {
  return "\"" + std::get<0>(k) + "\" (" + std::to_string(std::get<1>(k)) + ", " + std::to_string(std::get<2>(k)) +
         ")";
}

class MessageCatalogue : public Host {};

TEST_F(MessageCatalogue, IsReadable) {
  EXPECT_EQ(catalogue().error, "");
  // Every routine of the library has its entry (a few routines write no messages).
  EXPECT_GT(catalogue().routines.size(), 50u);
  std::size_t documented = 0;
  for (const auto& [routine, msgs] : catalogue().messages) {
    EXPECT_TRUE(catalogue().routines.count(routine)) << routine;
    documented += msgs.size();
  }
  EXPECT_GT(documented, 100u);
}

TEST_F(MessageCatalogue, EveryRegisteredRoutineIsDocumented) {
  ASSERT_EQ(catalogue().error, "");
  for (const Entry& e : registry()) EXPECT_TRUE(catalogue().routines.count(routine_of(e.name))) << e.name;
}

// Each message written is documented for the routine, and its gate is the documented one:
// a message asked with the range-warning switch off is gated by KVR_IRRCHK alone; one asked
// only with the switch on is a range warning (written on the switch, or on the switch and
// then KVR_IRRCHK).
TEST_F(MessageCatalogue, EveryMessageWrittenIsDocumentedWithItsGate) {
  ASSERT_EQ(catalogue().error, "");
  std::set<Key> all;
  std::size_t range_seen = 0, ask_seen = 0;
  for (const Entry& e : registry()) {
    SCOPED_TRACE(e.name);
    const std::string routine = routine_of(e.name);
    const auto it = catalogue().messages.find(routine);
    const std::map<Key, std::string> none;
    const auto& documented = it == catalogue().messages.end() ? none : it->second;
    const std::set<Key> with_switch = drive(e, true);
    const std::set<Key> without_switch = drive(e, false);
    const bool carries_over = e.make()->carries_over();
    for (const Key& k : with_switch) {
      all.insert(k);
      const auto d = documented.find(k);
      if (d == documented.end()) {
        ADD_FAILURE() << routine << " writes " << show(k) << ", not documented for it";
        continue;
      }
      const bool asked_without_switch = without_switch.count(k) != 0;
      if (asked_without_switch) {
        ++ask_seen;
        EXPECT_EQ(d->second, "ask") << routine << " " << show(k) << " is asked with the range-warning switch off";
      } else {
        ++range_seen;
        if (!carries_over) {
          EXPECT_NE(d->second, "ask") << routine << " " << show(k) << " is asked only with the switch on";
        }
      }
    }
    // Nothing is asked with the switch off that is not asked with it on.
    for (const Key& k : without_switch)
      if (!with_switch.count(k) && !carries_over) ADD_FAILURE() << routine << " " << show(k) << " only without switch";
  }
  // The drive reaches both kinds of gate and a fair share of the catalogue.
  EXPECT_GT(range_seen, 10u);
  EXPECT_GT(ask_seen, 10u);
  EXPECT_GT(all.size(), 30u);
}

}  // namespace
}  // namespace morv::test
