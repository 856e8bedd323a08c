#!/usr/bin/env bash
# The command-line tool: its main job, its output formats, its rows and its one-line errors.
set -u
tool=$1
pass=0 failn=0
ok() { pass=$((pass + 1)); }
bad() { echo "FAILED: $*"; failn=$((failn + 1)); }

# Main job: n-hexane's Cavett volume across its critical temperature.
out=$("$tool" VL001 --comp n-hexane --temp 250:550:25 2>&1) && ok || bad "main job exit status"
grep -q "^VL001 (VL0CAVT)" <<<"$out" && ok || bad "title"
[ "$(grep -cE '^ +[0-9]' <<<"$out")" -eq 13 ] && ok || bad "13 temperature rows"
grep -q "REDUCED TEMP (=" <<<"$out" && ok || bad "range warning above the critical temperature"
grep -q "NONDIMENSIONALIZED TEMP DERIV OF DENSITY CONSTRAINED TO -1D2 FOR" <<<"$out" && ok || bad "slope warning"

# Model name, mixture, CSV and JSON.
"$tool" VL2CAVT --comp hexane,heptane --x 0.3,0.7 --temp 300 --format csv | grep -q '^"T (K)","V (m3/kmol)"' && ok || bad "csv header"
"$tool" vl201 --comp hexane,heptane --temp 300:310:5 --format json | grep -q '"rows": \[' && ok || bad "json"
"$tool" --help | grep -q "usage: morvanel" && ok || bad "help"
"$tool" --list | grep -q "VL001" && ok || bad "list"

# The plot: an SVG file beside the table, well-formed, with the curves and the message marks.
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
"$tool" VL001 --comp n-hexane,n-heptane --temp 250:550:25 --plot "$tmp/v.svg" | grep -q "^VL001 (VL0CAVT)" && ok || bad "table printed with --plot"
[ "$(grep -c '<polyline class="curve"' "$tmp/v.svg" 2>/dev/null)" -eq 4 ] && ok || bad "svg: two curves in each of two panels"
grep -q 'class="msg"' "$tmp/v.svg" && ok || bad "svg: message marks"
if command -v python3 >/dev/null 2>&1; then
  python3 -c 'import xml.dom.minidom,sys; xml.dom.minidom.parse(sys.argv[1])' "$tmp/v.svg" && ok || bad "svg is not well-formed XML"
else
  echo "skipped: svg well-formedness (no python3)"
fi

# Every exported routine has a row (MORV_SWEQ1, MORV_SWEQ2 and MORV_GPSWAT are records).
symbols=$(dirname "$0")/../abi/exported_symbols.txt
listed=$("$tool" --list | sed -n '/^Routines:/,/^$/p' | awk 'NF > 1 {print $1}')
unlisted=$(grep -E '^MORV_' "$symbols" | grep -vxE 'MORV_(SWEQ1|SWEQ2|GPSWAT)' | sed 's/^MORV_//' |
  while read -r name; do grep -qx "$name" <<<"$listed" || echo "$name"; done)
[ -s "$symbols" ] && [ -z "$unlisted" ] && ok || bad "exported routines without a row in --list: [$unlisted]"

# Every row runs with one command line (the placeholders read no components).
failed_rows=""
for r in $listed; do
  "$tool" "$r" --comp water,ammonia,h2s,n-hexane --temp 300:400:50 >/dev/null 2>&1 || failed_rows="$failed_rows $r"
done
[ -z "$failed_rows" ] && ok || bad "rows with a non-zero exit:$failed_rows"

# Values the routines are known to return. row_value ROUTINE LINE-PATTERN COLUMN ARGS...:
# that CSV column (or "last") of the first line matching the pattern.
row_value() {
  local r=$1 pat=$2 col=$3; shift 3
  "$tool" "$r" "$@" --format csv | grep -E "$pat" | head -1 | awk -F, -v c="$col" '{ print c == "last" ? $NF : $c }'
}
near() { awk -v a="$1" -v b="$2" -v tol="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(a != "" && d <= tol) }'; }
check_value() {  # WHAT EXPECTED TOLERANCE ACTUAL
  near "$4" "$2" "$3" && ok || bad "$1: expected $2, got [$4]"
}
check_value "PHS101 returns the given values" 1.5 0 "$(row_value PHS101 '^"WATER"' 2 --comp water,methane --values 1.5,-2)"
check_value "PHS101 second value" -2 0 "$(row_value PHS101 '^"METHANE"' 2 --comp water,methane --values 1.5,-2)"
[ -z "$(row_value PHS101 '^"WATER"' 2 --comp water --values 1.5 --kcalc 2)" ] && ok || bad "PHS101 with KCALC 2 computes nothing"
check_value "CHKCMP model list of water, NH3, CH4" 5 0 "$(row_value CHKCMP '^"NMOL' 2 --comp water,ammonia,methane)"
check_value "CHKCMP H2S absent" 0 0 "$(row_value CHKCMP '^"IPOS\(4\) H2S' 2 --comp water,ammonia,methane)"
check_value "CHKCMP methane at position 3" 3 0 "$(row_value CHKCMP '^"IPOS\(5\) CH4' 2 --comp water,ammonia,methane)"
check_value "GETPARA RTCPC of water" "$(awk 'BEGIN { printf "%.12g", 647.3 * 82.05 / 217.6 }')" 1e-9 \
  "$(row_value GETPARA '^"RTCPC\(1\) H2O' 2 --comp water,methane)"
check_value "GETPARA KIJ water-methane" 0.3 0 "$(row_value GETPARA '^"KIJ\(1, 5\)' last --comp water,methane)"
check_value "GETPARA KIJB water-methane" 0.5 0 "$(row_value GETPARA '^"KIJB\(1, 5\)' last --comp water,methane)"
check_value "PHLGSP: TC of data set 2 where it points" 500 0 \
  "$(row_value PHLGSP '^"LTC' 3 --comp n-hexane,water --set TC=500,600 --nds 2)"

# The Cavett terms at TR = T/TC (TC = 500 K): a value only below TC, and the derivative
# that of the value (central difference, TR step 1e-4).
for r in VL002 VL003; do
  [ -z "$(row_value "$r" '^600,' 2 --comp n-hexane --set TC=500 --temp 600)" ] && ok || bad "$r above TC: no value"
  fd=$("$tool" "$r" --comp n-hexane --set TC=500 --temp 349.95:350.05:0.05 --format csv |
    awk -F, 'NR == 2 { lo = $2 } NR == 3 { d = $3 } NR == 4 { hi = $2 } END { printf "%.12g %.12g", (hi - lo) / 2e-4, d }')
  near ${fd% *} ${fd#* } 1e-6 && ok || bad "$r derivative against a central difference: [$fd]"
done

# Heat-capacity integrals: 0 at the lower limit TL (CPSPOL element 6, CPIG element 7),
# growing with T; a warning above the upper limit.
check_value "PS004 is 0 at TL" 0 0 "$(row_value PS004 '^300,' 2 --comp naphthalene --set 'CPSPOL(6)=300' --temp 300)"
check_value "PS005 is 0 at TL" 0 0 "$(row_value PS005 '^300,' 2 --comp naphthalene --set 'CPIG(7)=300' --temp 300)"
ps=$("$tool" PS004 --comp naphthalene --temp 300:310:10 --format csv | awk -F, 'NR == 2 { a = $2 } NR == 3 { b = $2 } END { print (b > a) }')
[ "$ps" = 1 ] && ok || bad "PS004 increases with T"
"$tool" PS004 --comp naphthalene --temp 400 | grep -q "UPPER TEMPERATURE LIMIT" && ok || bad "PS004 upper-limit warning"

# The placeholders: their one notice, shown as the message of the one call.
for p in SLXHL SLXHV SLXPL SLXPL0 SLXPL1 SLXVL; do
  out=$("$tool" "$p")
  grep -qx "      DUMMY ROUTINE $p CALLED\." <<<"$out" && grep -qE '^called once +1 $' <<<"$out" && ok || bad "$p notice: [$out]"
done
out=$("$tool" SLXIN0)
[ "$(grep -cx '      DUMMY ROUTINE SLXIN0 CALLED' <<<"$out")" -eq 2 ] && ok || bad "SLXIN0 notice on two units: [$out]"

# A routine without a temperature prints its one table, also when --temp is given.
[ "$("$tool" XDHVL1 --comp water,methane --temp 300:400:10 --format csv | wc -l)" -eq 3 ] && ok || bad "XDHVL1: one row per component"
"$tool" CHKCMP --comp water --format json | grep -q '"temperature": false' && ok || bad "json marks a table without a temperature"

# Parameters from a file: the same as --set, and --set given on the command line wins.
printf '# Cavett volumes with other critical data\nTC = 500, 560   # K\n\n   VC=0.40,0.45\n' >"$tmp/p.txt"
from_file=$("$tool" VL001 --comp hexane,heptane --temp 300 --params "$tmp/p.txt" --format csv)
from_set=$("$tool" VL001 --comp hexane,heptane --temp 300 --set TC=500,560 --set VC=0.40,0.45 --format csv)
plain=$("$tool" VL001 --comp hexane,heptane --temp 300 --format csv)
[ -n "$from_file" ] && [ "$from_file" = "$from_set" ] && [ "$from_file" != "$plain" ] && ok || bad "--params as --set: [$from_file] [$from_set]"
both=$("$tool" VL001 --comp hexane,heptane --temp 300 --set TC=507.6,540.2 --params "$tmp/p.txt" --format csv)
set_tc=$("$tool" VL001 --comp hexane,heptane --temp 300 --set TC=507.6,540.2 --set VC=0.40,0.45 --format csv)
[ -n "$both" ] && [ "$both" = "$set_tc" ] && ok || bad "--set wins over --params: [$both] [$set_tc]"

# Progress on standard error: nothing without a terminal; forced, a line that is erased again.
err=$("$tool" VL001 --comp hexane --temp 250:450:1 2>&1 >/dev/null)
[ -z "$err" ] && ok || bad "progress written without a terminal: [$err]"
err=$("$tool" VL001 --comp hexane --temp 250:450:1 --progress-always 2>&1 >/dev/null)
[[ "$err" == $'\r  1/201 T = 250.0 K'* ]] && [ "${err: -1}" = $'\r' ] && ok || bad "forced progress: [$(od -c <<<"$err" | head -3)]"

# Bad input: one line on standard error naming what was expected, exit status 2.
expect_error() {
  local what=$1; shift
  local err status
  err=$("$tool" "$@" 2>&1 >/dev/null); status=$?
  if [ $status -eq 2 ] && [ "$(wc -l <<<"$err")" -eq 1 ] && grep -qF -- "$what" <<<"$err"; then ok; else bad "error for $*: [$err] status $status"; fi
}
expect_error "unknown component 'unobtainium'" VL001 --comp unobtainium --temp 300
expect_error "unknown routine 'XX999'" XX999 --comp water --temp 300
expect_error "is not a number" VL001 --comp water --temp abc
expect_error "must be positive" VL001 --comp water --temp -5
expect_error "is empty" VL001 --comp water --temp 400:300:10
expect_error "mole fraction 'a'" VL201 --comp water,methanol --x 0.5,a --temp 300
expect_error "2 components" VL201 --comp water,methanol --x 1 --temp 300
expect_error "unknown option '--bogus'" VL001 --comp water --temp 300 --bogus
expect_error "unknown parameter 'XYZ'" VL001 --comp water --temp 300 --set XYZ=1
expect_error "cannot write plot" VL001 --comp water --temp 300 --plot "$tmp/no-such-folder/v.svg"
expect_error "option --plot needs a value" VL001 --comp water --temp 300 --plot
printf 'TC = 500\n# fine\nPC 4e6\n' >"$tmp/bad3.txt"
printf 'TC = 500, 560\n' >"$tmp/two.txt"
printf 'XYZ = 1\n' >"$tmp/unknown.txt"
printf 'TC = 500x\n' >"$tmp/nan.txt"
printf 'CPSPOL(9) = 1\n' >"$tmp/element.txt"
# One case a line: the expected text | the arguments (word-split, no quoting).
while IFS='|' read -r what args; do
  [ -z "$what" ] && continue
  # shellcheck disable=SC2086
  expect_error "$what" $args
done <<EOF
no routine given|--comp water --temp 300
no components given|VL001 --temp 300
no temperature given|VL001 --comp water
unexpected argument 'extra'|VL001 extra --comp water --temp 300
option --comp needs a value|VL001 --temp 300 --comp
temperature '300:400' does not parse|VL001 --comp water --temp 300:400
temperature range '300:x:10' does not parse|VL001 --comp water --temp 300:x:10
temperature step must be positive|VL001 --comp water --temp 300:400:0
has more than 100000 points|VL001 --comp water --temp 300:400:1e-300
temperature 'nan' is not a number|VL001 --comp water --temp nan
pressure 'abc' is not a positive number|VL001 --comp water --temp 300 --pres abc
pressure '-1' is not a positive number|VL001 --comp water --temp 300 --pres -1
calculation code '2.5' is not an integer|VL001 --comp water --temp 300 --kcalc 2.5
diagnostic level '99999999999999999999' is not an integer|VL001 --comp water --temp 300 --kdiag 99999999999999999999
data set number '0' is not a positive integer|VL001 --comp water --temp 300 --nds 0
format 'xml' is not one of table, csv, json|VL001 --comp water --temp 300 --format xml
phase 'solid' is not vapour or liquid|ESKLK --comp water --temp 300 --phase solid
mole fractions are all zero|VL201 --comp water,methanol --x 0,0 --temp 300
unknown component ''|VL001 --comp water,,methanol --temp 300
--set 'TC' is not PARAM=VALUE|VL001 --comp water --temp 300 --set TC
--set TC has 2 values for 1 component (expected one per component)|VL001 --comp water --temp 300 --set TC=1,2
--set value 'x' of TC is not a number|VL001 --comp water --temp 300 --set TC=x
--set element 8 of CPSPOL is outside 1..7|PS004 --comp water --temp 300 --set CPSPOL(8)=1
--set parameter 'CPSPOL(x)' is not NAME or NAME(ELEMENT)|PS004 --comp water --temp 300 --set CPSPOL(x)=1
--values has 1 values for 2 components|PHS101 --comp water,methane --values 1
value 'q' of --values is not a number|PHS101 --comp water --values q
--plot draws against temperature, and CHKCMP has none|CHKCMP --comp water --plot $tmp/c.svg
cannot open parameter file '$tmp/none.txt': No such file or directory|VL001 --comp water --temp 300 --params $tmp/none.txt
cannot read parameter file '$tmp': Is a directory|VL001 --comp water --temp 300 --params $tmp
$tmp/bad3.txt:3: expected PARAM = VALUE[, VALUE...], got 'PC 4e6'|VL001 --comp water --temp 300 --params $tmp/bad3.txt
$tmp/two.txt:1: TC has 2 values for 1 component (expected one per component)|VL001 --comp water --temp 300 --params $tmp/two.txt
$tmp/unknown.txt:1: unknown parameter 'XYZ'|VL001 --comp water --temp 300 --params $tmp/unknown.txt
$tmp/nan.txt:1: value '500x' of TC is not a number|VL001 --comp water --temp 300 --params $tmp/nan.txt
$tmp/element.txt:1: element 9 of CPSPOL is outside 1..7|VL001 --comp water --temp 300 --params $tmp/element.txt
EOF

# The validation page: index.md with the agreement tables and the SVG plots it links.
"$tool" validate --out "$tmp/val" >/dev/null && ok || bad "validate exit status"
grep -q '^| Component | Quantity | T range (K) | Points | Max deviation' "$tmp/val/index.md" 2>/dev/null && ok || bad "validate: a table"
svgs=$(grep -o '](\([a-z0-9_]*\.svg\))' "$tmp/val/index.md" 2>/dev/null | sed 's/^](//; s/)$//')
unwritten=$(for f in $svgs; do [ -s "$tmp/val/$f" ] || echo "$f"; done)
[ -n "$svgs" ] && [ -z "$unwritten" ] && ok || bad "validate: linked svg not written: [$svgs] [$unwritten]"
if command -v python3 >/dev/null 2>&1; then
  python3 -c 'import xml.dom.minidom,sys; [xml.dom.minidom.parse(f) for f in sys.argv[1:]]' "$tmp/val"/*.svg && ok || bad "validate: svg is not well-formed XML"
fi
expect_error "cannot read reference data '$tmp/none/if97_reference.tsv'" validate --out "$tmp/val2" --data "$tmp/none"

echo "$pass passed, $failn failed"
[ $failn -eq 0 ]
