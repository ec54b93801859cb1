// Utils: the stateless utility operations that every subsystem shares.
//
// The class only groups static operations; each theme keeps its own section
// here and its own source file (UtilsFormat.cpp, UtilsNumber.cpp,
// UtilsString.cpp, ...). A new theme adds a section and a source file.
//
// Numbers in formats: "%d" writes a number with its fraction dropped toward
// zero ("%02d" the same with a leading zero below 10); a NaN writes as 0.
// Modulo always gives a result between 0 and the divisor (-1 mod 60 is 59).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "engine/base/Types.h"
#include "native/time/Clock.h"

class Timer;
class Value;
namespace native {
class NetPacket;
}

// The time base of the game protocol: every absolute server time counts
// seconds since 1 January 2010 00:00:00 at UTC+8.
inline constexpr std::int64_t MINI_DATE_TIME_BASE = 1262275200;

// A calendar record in the device's local time zone.
using DateRecord = native::DateRecord;

// Hours, minutes and seconds of a time of day.
struct TimeOfDay {
    int hour = 0;
    int min = 0;
    int sec = 0;

    bool operator==(const TimeOfDay&) const = default;
};

// A walkable point that Utils::calCanMovePoint found, with the distance from
// the start at which it lies.
struct MovePoint {
    engine::Vec2 point;
    double distance = 0.0;
};

// One node of the element tree that Utils::collect makes of a tagged text:
// a text (label empty) or an element with its label, its attributes and,
// unless it was written as an empty element ("<br/>"), its children.
struct TagElement {
    std::string text;
    std::string label;
    std::map<std::string, std::string, std::less<>> xarg;
    bool empty = false;
    std::vector<TagElement> children;

    bool isText() const { return label.empty(); }
};

// A tagged text that does not nest: the message says which tag is wrong.
class TagParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text cut to a number of visible bytes by Utils::get_str_by_length, and
// how many visible bytes it keeps.
struct CutText {
    std::string text;
    std::size_t length = 0;
};

class Utils {
public:
    Utils() = delete;

    // ---- time base, durations and dates (UtilsFormat.cpp) -----------------

    static std::int64_t get_mini_bate_time_base();

    // x with its fraction dropped toward zero.
    static double getIntPart(double x);

    // Duration text keeping every unit from the largest ("1天2小时3分4秒"),
    // or with `brief` the two largest ("1天2小时"); under a minute always
    // seconds alone ("59秒", "-30秒").
    static std::string formatTime(double seconds, bool brief = false);
    // As formatTime, except that a day or more gives the hour of the day and
    // the minute ("2:03").
    static std::string Time_second_to_hours(double seconds, bool brief = false);
    // Offline time: "刚刚" under an hour unless brief, then "%d分钟" / "%d秒";
    // "%d小时" under a day, else "%d天%d小时".
    static std::string formatOfflineTime(double seconds, bool brief = false);

    // Device epoch seconds (no base added) in local time: "3月5日7:05".
    static std::string second_to_month_day_hours(double t);
    // "3月5日".
    static std::string second_to_month_day(double t);
    // "07:05".
    static std::string secondTransformHourMinute(double t);

    // Time of day of seconds modulo 86400 as "01:02:05" ("02:05" with
    // noHour: the hour is dropped, not folded into the minutes); nothing, a
    // negative or a NaN gives "00:00:00" ("00:00").
    static std::string second_to_24time_str2(std::optional<double> seconds, bool noHour = false);
    // The same without leading zeros and always with hours ("1:2:5");
    // nothing, negative or NaN gives "0:0:0".
    static std::string second_to_24time_str(std::optional<double> seconds);
    // Hours, minutes and seconds of seconds modulo 86400.
    static TimeOfDay format_time(double seconds);

    // The local date and time of now plus t seconds, written with the
    // strftime directives of `format` ("%Y年%m月%d日 %H时%M分").
    static std::string get_custom_format_time(std::string_view format, double t);
    // The same against a given present moment (device epoch seconds).
    static std::string get_custom_format_time(std::string_view format, double t, std::int64_t now);

    // Server time t: year, month and day joined by the separator, without
    // leading zeros ("2010-1-1").
    static std::string format_time_to_data(double t, std::string_view separator);
    // Server time t: "2010-1-1  0:00:00".
    static std::string format_time_to_date(double t);
    // Server time t: hour, separator, two-digit minute ("9:05").
    static std::string format_time_to_time(double t, std::string_view separator);
    // Server time t as a local date record.
    static DateRecord format_time_to_info(double t);

    // ---- numbers and bits (UtilsNumber.cpp) -------------------------------

    // Nearest whole number, halves upward (2.5 -> 3, -2.5 -> -2); NaN -> 0.
    static double math_round(double x);
    // The value of an 8-bit two's-complement byte (255 -> -1, 128 -> -128,
    // 5 -> 5); only the low 8 bits of c count.
    static int complement_to_num(int c);
    // Two lower-case hex digits of n's low byte (255 -> "ff", 256 -> "00").
    static std::string hex_to_dec(std::int64_t n);
    // Six lower-case hex digits of n's low 24 bits (a colour for markup).
    static std::string c3_dec_to_hex(std::int64_t n);
    // The low and the high 16 bits of a 32-bit value.
    static std::uint32_t low_word(std::uint32_t v);
    static std::uint32_t high_word(std::uint32_t v);
    // The low and the high byte of a 16-bit word.
    static std::uint32_t low_byte(std::uint32_t v);
    static std::uint32_t high_byte(std::uint32_t v);
    // The n-th byte (n from 1, from the low end) of v: floor(v / 256^(n-1)) mod 256.
    static std::int64_t get_byte_by_position(std::int64_t v, int n);
    // The n-th bit (n from 1, from the low end) of v: floor(v / 2^(n-1)) mod 2.
    static std::int64_t get_bit_by_position(std::int64_t v, int n);
    // The index-th group (from 0, from the low end) of `step` bits of info;
    // 0 when the group lies outside the 64 bits.
    static std::uint64_t get_long_long_value_index_stept_info(std::uint64_t info, int index, int step);

    // ---- texts (UtilsString.cpp) ------------------------------------------

    // The pieces between separators, empty pieces kept: "a,,b" -> a, "", b;
    // a trailing separator gives an empty last piece; "" gives one empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The same for a separator of any length (an empty one leaves the text whole).
    static std::vector<std::string> Split_old(std::string_view text, std::string_view separator);
    // The same as Split.
    static std::vector<std::string> get_params(std::string_view text, char separator);

    // ---- geometry and movement points (UtilsGeometry.cpp) -----------------
    //
    // Points are scene pixels (x to the right, y upward). An angle is in
    // radians from the upward direction toward the right: 0 up, pi/2 right,
    // pi (or -pi) down, -pi/2 left. A point is walkable when its logic tile
    // (32 x 32 map pixels counted from the map's top-left corner) is, as
    // SceneManager::can_move answers for the current map.
    //
    // Two coincident points have no direction: their angle is 0 and the
    // operations that move from one toward the other answer a point that does
    // not move (never a NaN). Distances that are not finite find nothing.

    // The shortest distance worth a retry in calCanMovePoint: a little over
    // the diagonal of one tile.
    static constexpr double kMinRetryDistance = 45.255;
    // The value of pi that getRotation uses.
    static constexpr double kRotationPi = 3.14159;

    // The angle of the direction from `from` to `to`, in [-pi, pi]; 0 for
    // coincident points.
    static double calAngle(engine::Vec2 from, engine::Vec2 to);
    // The same direction in degrees: on the axes 0 up, 90 right, 180 down and
    // 270 left (0 for coincident points); otherwise in (-180, 180) (down-left
    // is about -135).
    static double getRotation(engine::Vec2 from, engine::Vec2 to);
    // The point at `distance` from `start` along `angle`.
    static engine::Vec2 calMovePoint(engine::Vec2 start, double angle, double distance);
    // The point on the line from `from` to `to` that lies `distance` before
    // `to` (beyond `from` when the distance is larger than the gap); `to`
    // itself for coincident points.
    static engine::Vec2 calShortestDistancePoint(engine::Vec2 from, engine::Vec2 to, double distance);
    // True when the points are more than `distance` apart.
    static bool isNeedMove(engine::Vec2 from, engine::Vec2 to, double distance);
    // A walkable point short of `to`: the point `distance` before `to`, else
    // the one a tile width (32) nearer to `to`, and so on while the distance
    // stays above 32; when none is walkable, `from` (no movement).
    static engine::Vec2 calCanMoveShortestDistancePoint(engine::Vec2 from, engine::Vec2 to, double distance);
    // A walkable point along `angle`: the one at `distance` from `start`, else
    // one tile along the direction's main axis nearer (32 / max(|cos|, |sin|))
    // while the distance tried is at least 45.255; nothing when none is found.
    static std::optional<MovePoint> calCanMovePoint(engine::Vec2 start, double angle, double distance);
    // calCanMovePoint from `start` along the direction from `from` to `to`;
    // `start` itself when `from` and `to` coincide.
    static std::optional<engine::Vec2> calCanMovePoint2(engine::Vec2 from, engine::Vec2 to, double distance,
                                                        engine::Vec2 start);
    // The logic tile (column, row) of a scene point on the current map;
    // nothing for a point that no tile can hold (not finite, far off the map).
    static std::optional<std::pair<int, int>> tileOfPoint(engine::Vec2 point);
    // Whether the point's logic tile is walkable.
    static bool isWalkablePoint(engine::Vec2 point);

    // ---- small text and table tools (UtilsTextTools.cpp) ------------------

    // The number of keys of a table: the members of a map, the elements of a
    // list; 0 for anything else.
    static std::size_t getTableCount(const Value& table);
    // The longest beginning of `text` of at most n bytes that ends on a whole
    // UTF-8 character (empty for n <= 0).
    static std::string truncateUTF8String(std::string_view text, std::int64_t n);
    // Form encoding: a line feed becomes CR LF, every byte but an ASCII
    // letter, digit or blank becomes "%XX" (upper-case hex), a blank "+".
    // Nothing stays nothing.
    static std::optional<std::string> urlencode(std::optional<std::string_view> text);
    // Each value of the list mapped to start + its position from 1 (a value
    // listed twice keeps its last position).
    static std::map<std::string, int, std::less<>> CreatEnumTable(const std::vector<std::string>& list, int start = 0);
    // The element tree of a tagged text ("<a x='1'>t<b/></a>"): the root list
    // of texts and elements. Text that is empty or white space only is left
    // out. Throws TagParseError "nothing to close with <label>", "trying to
    // close <open> with <label>" or "unclosed <label>".
    static std::vector<TagElement> collect(std::string_view text);
    // The attributes of a tag's text: every name="value" or name='value'
    // (names of ASCII letters and digits).
    static std::map<std::string, std::string, std::less<>> parseargs(std::string_view text);
    // A text with colour codes ("#" and the seven characters after it, not
    // counted as visible) cut to at most `length` visible bytes on whole
    // UTF-8 characters. The codes stay where they stand; the cut ends the
    // text, so codes after it are dropped. `length` of the result counts the
    // visible bytes kept.
    static CutText get_str_by_length(std::string_view text, std::size_t length);
    // A text from a player or the server made safe to put into rich-text
    // markup: every "{", which would open a mark such as "{c=ff0000}", becomes
    // the full-width "｛", and every "}", which would end the text of an
    // element "{t=label,...,txt=...}" early, the full-width "｝"; so the text
    // shows as typed and neither opens nor closes a mark.
    static std::string escapeRichText(std::string_view text);
    // The attribute escape of chat block text ("<type=0 text=...>"): every
    // blank becomes "&20", every "<" "&5B" and every ">" "&5D", in that order,
    // so a value can neither end its attribute nor open or close a block. An
    // ampersand is not escaped. decodeChatTextAttri undoes it in the same
    // order (so a typed "&20" comes back as a blank). The chat markup's
    // operations of these names are these.
    static std::string encodeChatTextAttri(std::string_view text);
    static std::string decodeChatTextAttri(std::string_view text);

    // ---- rewards (UtilsReward.cpp) ----------------------------------------
    //
    // A reward list on the wire: a count (unsigned 8 bits, 0 to 255), then per
    // entry 10 bytes: bind (uint8), count (int32), id (int32), type (uint8).

    // The list at the packet's read position, in wire order; the position
    // moves past it. A packet that ends inside the list throws
    // native::PacketReadError (the dispatcher's guard logs it).
    static std::vector<AwardRecord> readAward(native::NetPacket& pack);
    // A new list with equal awards merged: awards with an id merge when their
    // ids are equal, awards without one (id 0) when their types are; the two
    // groups never merge with each other. The first award of each merge keeps
    // its place and takes the sum of the counts. The given list is unchanged.
    static std::vector<AwardRecord> compressAward(const std::vector<AwardRecord>& list);

    // ---- shared screen behaviour (UtilsUI.cpp) ----------------------------

    // Ends the application: the engine stops after this frame and the quit
    // state follows.
    static void exitGame();
    // While the window manager is loaded: hides "webviewWin" and asks whether
    // to quit ("{c=32373b}是否退出游戏？", confirm and cancel, the unique key
    // "ExitGameConfirm", so that a second request replaces an open box);
    // confirm calls exitGame. Before that, only its log line.
    static void showExitGameDialog();
    // The full-screen loading overlay with the text; at (x, y) when both are
    // given, else at the centre; the backdrop's opacity defaults to 125.
    static void showLoadingBar(std::string text, std::optional<float> x = std::nullopt,
                               std::optional<float> y = std::nullopt, std::optional<int> opacity = std::nullopt);
    static void hideLoadingBar();

    // First-time marks kept in the user preferences under the key: a run of
    // "xx" followed by a role id ("xx1001xx1002"). setFirstTime adds the
    // current hero's mark unless it is there already; isFirstTime is true
    // unless the hero's mark is there, matching whole marks (hero 100 is not
    // marked by hero 1001's mark). Without a hero nothing is marked and
    // isFirstTime is true.
    static void setFirstTime(const std::string& key);
    static bool isFirstTime(const std::string& key);

    // The two count-downs live on the caller's timer: they end when the
    // timer is stopped, started with something else or destroyed with its
    // owner (a timer never moves, so the count-down cannot be left on a
    // stale one).
    //
    // Counts down on the caller's timer to the end of the server day of the
    // game clock's last sync, one second per tick: the text "hh:mm:ss",
    // preceded by "<days>天 " when `endTime` (server time; none counts as 0)
    // lies whole days ahead. The first tick runs at once; when 0 is reached
    // the timer stops and onEnd runs. Nothing starts before the first sync
    // (logged).
    using ActivityTickFn = std::function<void(const std::string& text)>;
    static void showActivityTime(Timer& timer, std::optional<double> endTime, ActivityTickFn onTick,
                                 std::function<void()> onEnd = {});
    // Counts `remaining` seconds down on the caller's timer (whatever it ran
    // before is stopped): every `interval` seconds, and once at once with dt
    // 0, left drops by the seconds that passed and onTick gets
    // formatTime(left, brief), dt and left; at 0 or below the timer stops and
    // onEnd runs.
    using DownCounterTickFn = std::function<void(const std::string& text, double dt, double left)>;
    static void CreateDownCounter(Timer& timer, double remaining, DownCounterTickFn onTick,
                                  std::function<void()> onEnd = {}, double interval = 1.0, bool brief = false);
};
