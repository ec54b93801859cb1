/*
 * Turns the bytes of a map file into a MapData and back. On reading, parseOrThrow checks a fixed
 * header and then walks tagged chunks, giving each a Reader confined to that chunk's bytes, while
 * the chunk readers fill one shared MapData. A fault in the bytes is thrown as FormatError and
 * becomes the error text of the result in parse. Rules that span chunks, such as a layer cell
 * naming a tileset tile, wait until the last chunk is read and are held by check and
 * checkObjectTexts. write runs check first and then emits the field order the chunk readers
 * expect, so both sides must change together.
 */
#include "native/scene/MapFile.h"

#include <utf8.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <stdexcept>

namespace native {

namespace {

// A fault of the file; caught at the top of parse and turned into its text.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string at(std::size_t offset, std::string_view what) {
    return "at byte " + std::to_string(offset) + ": " + std::string(what);
}

// Reads little-endian values from a byte range; every read is bounds-checked.
class Reader {
public:
    // `base` is where the range starts in the file, so that a Reader over one chunk still reports
    // file offsets in its faults.
    Reader(std::span<const std::uint8_t> bytes, std::size_t base) : bytes_(bytes), base_(base) {}

    // Cannot wrap below zero: pos_ moves only after need has confirmed that the bytes are there.
    std::size_t left() const { return bytes_.size() - pos_; }
    std::size_t offset() const { return base_ + pos_; }
    [[noreturn]] void fail(std::string_view what) const { throw FormatError(at(offset(), what)); }

    // Compares n with what is left instead of adding n to pos_, so a huge length from the file
    // cannot overflow the sum. Asking for exactly the bytes left passes.
    void need(std::size_t n, std::string_view what) const {
        if (n > left()) fail(std::string(what) + " runs past the end (" + std::to_string(n) + " bytes needed, " +
                             std::to_string(left()) + " left)");
    }
    std::uint8_t u8(std::string_view what) {
        need(1, what);
        return bytes_[pos_++];
    }
    std::uint16_t u16(std::string_view what) {
        need(2, what);
        // Low byte first: the bytes 34 12 (hex) give 0x1234. The operands are promoted to int,
        // hence the cast back.
        const std::uint16_t v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t u32(std::string_view what) {
        need(4, what);
        std::uint32_t v = 0;
        // Goes from the last byte to the first, shifting the earlier ones up: the bytes 01 02 00
        // 00 give 0x0201, which is 513.
        for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[pos_ + static_cast<std::size_t>(i)];
        pos_ += 4;
        return v;
    }
    // Takes the same 32 bits as two's complement: four FF bytes give -1.
    std::int32_t i32(std::string_view what) { return static_cast<std::int32_t>(u32(what)); }
    // A text is a 16-bit byte count followed by that many bytes, with no terminator. The limit is
    // tested before the bytes are looked for, so an overlong text is reported as such even when
    // the chunk is also too short. The bytes are copied but not checked as UTF-8 here;
    // checkObjectTexts does that for names and object texts.
    std::string str(std::string_view what, std::size_t maxBytes) {
        const std::uint16_t n = u16(what);
        if (n > maxBytes) fail(std::string(what) + " of " + std::to_string(n) + " bytes (at most " +
                               std::to_string(maxBytes) + ")");
        need(n, what);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    // Returns a view into the caller's bytes, not a copy; it is valid only as long as they are.
    std::span<const std::uint8_t> take(std::size_t n, std::string_view what) {
        need(n, what);
        auto part = bytes_.subspan(pos_, n);
        pos_ += n;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t base_;
    std::size_t pos_ = 0;
};

// Appends little-endian values to `out`, the mirror of Reader. It checks nothing itself: write
// relies on check having bounded the values that are narrowed here.
class Writer {
public:
    void u8(std::uint8_t v) { out.push_back(v); }
    void u16(std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // The length is narrowed to 16 bits while the whole text is appended, so a text over 65535
    // bytes would break the chunk. The limits in check keep texts far below that.
    void str(const std::string& s) {
        u16(static_cast<std::uint16_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    // Copies exactly four characters, without the terminating zero; `t` must have at least four.
    void tag(const char* t) { out.insert(out.end(), t, t + 4); }
    // Starts a chunk; end(mark) fills in its length.
    std::size_t begin(const char* t) {
        tag(t);
        u32(0);
        return out.size();
    }
    // `mark` is the offset of the chunk's first body byte, so the length field is the four bytes
    // before it. An offset stays valid when `out` grows and moves its storage, which a pointer
    // would not. For a 2 x 2 map the header takes 12 bytes and GRID starts its body at mark 20;
    // after the four flag bytes the size is 24, and the length 4 goes into bytes 16 to 19.
    void end(std::size_t mark) {
        const auto n = static_cast<std::uint32_t>(out.size() - mark);
        for (int i = 0; i < 4; ++i) out[mark - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    }
    std::vector<std::uint8_t> out;
};

// Limit of each of an object's two texts, applied both while reading and in check.
constexpr std::size_t kMaxTextBytes = 4096;
// id, type, x, y (4 bytes each), look and the two text lengths (2 bytes each).
constexpr std::size_t kMinObjectBytes = 22;
// Four colour bytes, the frame count and the 2-byte frame time, as readTileset reads them and
// write emits them.
constexpr std::size_t kTileBytes = 7;

// The tileset image's name, at most this long. What the name may be is the
// resolver's rule, applied by the map scene before it loads the image.
constexpr std::size_t kMaxImageBytes = 128;

// Valid UTF-8 without ASCII control characters, so tabs and line breaks are refused too. An empty
// text passes.
bool cleanText(std::string_view text) {
    if (!utf8::is_valid(text.begin(), text.end())) return false;
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Bytes of multi-byte characters are negative where char is signed and would count as
        // below 0x20 without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// Whether a text is comma-separated whole numbers (each at most 9 digits).
bool integerFields(std::string_view text, std::size_t& count) {
    // Counts the fields accepted so far, so on a false return it is not the number of fields in
    // the text. "10,-2,30" gives true and 3.
    count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string_view field = text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                    : comma - start);
        // One minus sign may lead a field; "-" alone and "--1" still fail the test below. So do an
        // empty text and a trailing comma, since each leaves an empty field. Nine digits at most
        // keep a value within a 32-bit int.
        if (!field.empty() && field.front() == '-') field.remove_prefix(1);
        if (field.empty() || field.size() > 9 ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        ++count;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

void readGrid(Reader& r, MapData& map, int width, int height) {
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The chunk must match the header's size exactly, so neither missing nor extra bytes pass.
    if (r.left() != cells) r.fail("GRID holds " + std::to_string(r.left()) + " bytes for " + std::to_string(cells) +
                                  " tiles");
    const auto bytes = r.take(cells, "GRID");
    for (std::size_t i = 0; i < cells; ++i) {
        // Any bit besides the two known ones refuses the file: 3 passes, while 5 leaves 4 after
        // the mask. The tile number in the message is y * width + x.
        if (bytes[i] & ~MapGrid::kKnownFlags) {
            r.fail("tile " + std::to_string(i) + " has unknown flags " + std::to_string(bytes[i]));
        }
    }
    // Replaces the placeholder grid that parseOrThrow makes when another chunk comes before GRID.
    map.grid = MapGrid(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            map.grid.setFlags(x, y, bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                          static_cast<std::size_t>(x)]);
        }
    }
}

// Reads the fields in file order and checks only what memory depends on. Tile sizes, columns and
// animation ranges are left to check, which sees the finished map.
void readTileset(Reader& r, MapTileset& set) {
    set.tileWidth = r.u16("tileset tile width");
    set.tileHeight = r.u16("tileset tile height");
    set.columns = r.u16("tileset columns");
    const std::uint16_t count = r.u16("tileset tile count");
    set.image = r.str("tileset image", kMaxImageBytes);
    if (count == std::numeric_limits<std::uint16_t>::max()) r.fail("too many tileset tiles");
    // The tiles must be present before the vector is sized for them: a count of 5 needs 35 bytes.
    r.need(static_cast<std::size_t>(count) * kTileBytes, "tileset tiles");
    set.tiles.resize(count);
    for (MapTile& t : set.tiles) {
        t.r = r.u8("tile colour");
        t.g = r.u8("tile colour");
        t.b = r.u8("tile colour");
        t.a = r.u8("tile colour");
        t.frames = r.u8("tile frames");
        t.frameMs = r.u16("tile frame time");
    }
}

void readTileLayer(Reader& r, MapData& map) {
    MapTileLayer layer;
    const int tw = r.u16("layer tile width");
    const int th = r.u16("layer tile height");
    // The sizes come straight from the file and are divided by below, so their range is settled
    // first.
    if (tw < MapFile::kMinDrawTile || th < MapFile::kMinDrawTile || tw > MapFile::kMaxDrawTile ||
        th > MapFile::kMaxDrawTile) {
        r.fail("layer tiles of " + std::to_string(tw) + " x " + std::to_string(th) + " pixels");
    }
    std::string name = r.str("layer name", MapFile::kMaxNameBytes);
    // The cells are counted before they are allocated: the chunk must hold them.
    const std::size_t columns = static_cast<std::size_t>((map.widthInPixels() + tw - 1) / tw);
    // Rounds up, so that a partly covered edge still gets a row. A map 10 tiles high is 320
    // pixels; with cells of 48 pixels this is 367 / 48 = 7 rows, reaching to pixel 336.
    // makeTileLayer must come to the same counts.
    const std::size_t rows = static_cast<std::size_t>((map.heightInPixels() + th - 1) / th);
    if (r.left() != columns * rows * 2) {
        r.fail("layer holds " + std::to_string(r.left()) + " bytes for " + std::to_string(columns * rows) +
               " cells");
    }
    layer = map.makeTileLayer(std::move(name), tw, th, 0);
    // Cell values are not compared with the tileset here, because TSET may follow this chunk;
    // check does it at the end.
    for (std::uint16_t& c : layer.cells) c = r.u16("layer cell");
    map.tileLayers.push_back(std::move(layer));
}

// Reads one object layer; the uniqueness of ids, the positions and the looks are tested later in
// check, since they need the whole map.
void readObjectLayer(Reader& r, MapData& map) {
    MapObjectLayer layer;
    layer.id = r.u16("object layer id");
    layer.name = r.str("object layer name", MapFile::kMaxNameBytes);
    const std::uint32_t count = r.u32("object count");
    if (count > MapFile::kMaxObjectsPerLayer) r.fail(std::to_string(count) + " objects in a layer");
    // A count that the chunk cannot hold is refused before reserve: 1000 objects need at least
    // 22000 bytes, even with empty texts.
    r.need(static_cast<std::size_t>(count) * kMinObjectBytes, "objects");
    layer.objects.reserve(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        MapObject o;
        const std::uint32_t id = r.u32("object id");
        // Ids are unsigned in the file but int in MapObject; a larger one would turn negative in
        // the cast.
        if (id > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) r.fail("object id too large");
        o.id = static_cast<int>(id);
        o.type = r.i32("object type");
        o.x = r.i32("object x");
        o.y = r.i32("object y");
        o.look = r.u16("object look");
        o.data = r.str("object data", kMaxTextBytes);
        o.data2 = r.str("object data2", kMaxTextBytes);
        layer.objects.push_back(std::move(o));
    }
    // Objects vary in length, so only after the last one can leftover bytes be told.
    if (r.left() != 0) r.fail(std::to_string(r.left()) + " bytes after the last object");
    map.objectLayers.push_back(std::move(layer));
}

// Header first, then chunks in whatever order they come, then the checks on the whole map. A
// FormatError leaves no partial map behind, because the map is returned only at the end.
MapData parseOrThrow(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MapFile::kMaxFileBytes) throw FormatError("the file is larger than 64 MB");
    Reader head(bytes, 0);
    const auto magic = head.take(4, "the magic");
    if (std::memcmp(magic.data(), MapFile::kMagic, 4) != 0) throw FormatError("not a map file (wrong magic)");
    const std::uint16_t version = head.u16("the version");
    if (version != MapFile::kVersion) {
        throw FormatError("map format version " + std::to_string(version) + " (this client reads " +
                          std::to_string(MapFile::kVersion) + ")");
    }
    if (head.u16("the flags") != 0) head.fail("unknown header flags");
    const int width = head.u16("the width");
    const int height = head.u16("the height");
    // A 16-bit side can reach 65535, but MapGrid throws std::invalid_argument above kMaxSide, and
    // parse does not catch that type. This test keeps such a size a fault of the file.
    if (width < 1 || height < 1 || width > MapGrid::kMaxSide || height > MapGrid::kMaxSide) {
        head.fail("a map of " + std::to_string(width) + " x " + std::to_string(height) + " tiles (1 to " +
                  std::to_string(MapGrid::kMaxSide) + " a side)");
    }

    // The grid is one byte a tile: a file too short to hold it is refused
    // before anything of that size is made.
    if (head.left() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        head.fail("the file is too short for a map of " + std::to_string(width) + " x " + std::to_string(height) +
                  " tiles");
    }

    MapData map;
    // Kept apart from map.grid.empty(), which turns false as soon as a placeholder grid is made.
    bool haveGrid = false;
    bool haveTileset = false;
    while (head.left() > 0) {
        const auto tag = head.take(4, "a chunk tag");
        const std::uint32_t length = head.u32("a chunk length");
        // Must be taken before the body is, since take moves the head past the chunk.
        const std::size_t bodyAt = head.offset();
        // The body Reader ends with its chunk, so a bad count inside cannot read on into the next
        // one. The head already stands at the next tag, whatever the body leaves unread.
        Reader body(head.take(length, "a chunk"), bodyAt);
        const std::string_view t(reinterpret_cast<const char*>(tag.data()), 4);
        if (t == "GRID") {
            if (haveGrid) body.fail("a second GRID");
            readGrid(body, map, width, height);
            haveGrid = true;
            continue;
        }
        // The tile layers are sized from the grid's size, known from the header.
        if (map.grid.empty()) map.grid = MapGrid(width, height, 0);
        if (t == "TSET") {
            if (haveTileset) body.fail("a second TSET");
            readTileset(body, map.tileset);
            if (body.left() != 0) body.fail(std::to_string(body.left()) + " bytes after the tiles");
            haveTileset = true;
        } else if (t == "TLAY") {
            // Tested before the layer is read, so that no cells are allocated for one layer too
            // many.
            if (map.tileLayers.size() >= MapFile::kMaxTileLayers) body.fail("more than 16 tile layers");
            readTileLayer(body, map);
        } else if (t == "OLAY") {
            if (map.objectLayers.size() >= MapFile::kMaxObjectLayers) body.fail("more than 64 object layers");
            readObjectLayer(body, map);
        }
        // Other chunks belong to later versions of version 1 and are skipped.
    }
    // Without this, a file lacking GRID could pass with the placeholder, a map where no tile is
    // walkable.
    if (!haveGrid) throw FormatError("no GRID chunk");
    // These faults concern the map as a whole, so their texts carry no byte offset.
    if (std::string fault = MapFile::check(map); !fault.empty()) throw FormatError(fault);
    if (std::string fault = MapFile::checkObjectTexts(map); !fault.empty()) throw FormatError(fault);
    return map;
}

}  // namespace

// Only FormatError becomes an error text; other exceptions, such as std::bad_alloc, reach the
// caller. On a fault result.map stays as it was constructed.
MapReadResult MapFile::parse(std::span<const std::uint8_t> bytes) {
    MapReadResult result;
    try {
        result.map = parseOrThrow(bytes);
    } catch (const FormatError& e) {
        result.error = e.what();
    }
    return result;
}

MapReadResult MapFile::parse(std::string_view bytes) {
    return parse(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

MapReadResult MapFile::readFile(const std::string& path) {
    MapReadResult result;
    // Opened at the end so that tellg gives the size; the seek to 0 before the read undoes this.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        result.error = "cannot open " + path;
        return result;
    }
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which must not reach the unsigned cast that sizes the buffer.
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileBytes) {
        result.error = path + " is larger than 64 MB";
        return result;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        result.error = "cannot read " + path;
        return result;
    }
    // An empty file gets this far and is refused by parse, which finds no magic.
    result = parse(bytes);
    if (!result) result.error = path + ": " + result.error;
    return result;
}

// Tests the structure of a map, whether read or built in memory, and returns the first fault as
// text, or an empty string when there is none. It leaves the content of texts to checkObjectTexts.
std::string MapFile::check(const MapData& map) {
    const MapGrid& grid = map.grid;
    if (grid.empty()) return "the map has no tiles";
    const MapTileset& set = map.tileset;
    const std::size_t tiles = set.tiles.size();
    if (tiles >= std::numeric_limits<std::uint16_t>::max()) return "too many tileset tiles";
    // Sizes matter only when there are tiles; a tileset without any may leave them 0.
    if (tiles > 0 && (set.tileWidth < 1 || set.tileHeight < 1 || set.columns < 1 || set.tileWidth > kMaxDrawTile ||
                      set.tileHeight > kMaxDrawTile || set.columns > MapGrid::kMaxSide)) {
        return "tileset of " + std::to_string(set.tileWidth) + " x " + std::to_string(set.tileHeight) +
               " tiles, " + std::to_string(set.columns) + " to a row";
    }
    if (set.image.size() > kMaxImageBytes) return "tileset image name of " + std::to_string(set.image.size()) + " bytes";
    for (std::size_t i = 0; i < tiles; ++i) {
        // An animation runs over consecutive tiles and must end inside the set. In a set of 5,
        // tile 3 may have 2 frames (3 and 4), but 3 frames give 6 > 5. Frames 0 counts as 1.
        if (i + std::max<std::size_t>(set.tiles[i].frames, 1) > tiles) {
            return "tile " + std::to_string(i) + " animates past the last tile";
        }
    }
    if (map.tileLayers.size() > kMaxTileLayers) return "more than 16 tile layers";
    for (const MapTileLayer& layer : map.tileLayers) {
        if (layer.tileWidth < kMinDrawTile || layer.tileHeight < kMinDrawTile || layer.tileWidth > kMaxDrawTile ||
            layer.tileHeight > kMaxDrawTile) {
            return "layer \"" + layer.name + "\" has tiles of " + std::to_string(layer.tileWidth) + " x " +
                   std::to_string(layer.tileHeight) + " pixels";
        }
        // Builds a blank layer to learn the exact shape this map needs. The cell count is compared
        // as well as columns and rows, because MapTileLayer::cell indexes without a bounds check.
        const MapTileLayer shape = map.makeTileLayer({}, layer.tileWidth, layer.tileHeight);
        if (layer.columns != shape.columns || layer.rows != shape.rows || layer.cells.size() != shape.cells.size()) {
            return "layer \"" + layer.name + "\" does not cover the map exactly";
        }
        for (const std::uint16_t c : layer.cells) {
            // Cells are 1 + the tile number, so a value equal to the count is still valid: with 10
            // tiles, 10 draws tile 9 and 11 is refused. Without tiles only 0 passes.
            if (c > tiles) return "layer \"" + layer.name + "\" draws tile " + std::to_string(c) + " of " +
                                  std::to_string(tiles);
        }
        if (layer.name.size() > kMaxNameBytes) return "a layer name longer than 64 bytes";
    }
    if (map.objectLayers.size() > kMaxObjectLayers) return "more than 64 object layers";
    std::set<int> layerIds;
    // Declared outside the loop: object ids must be unique across all layers, not just within one.
    std::set<int> objectIds;
    for (const MapObjectLayer& layer : map.objectLayers) {
        if (layer.id < kFirstObjectLayerId || layer.id > kMaxObjectLayerId) {
            return "object layer id " + std::to_string(layer.id) + " (100 to 65535)";
        }
        if (!layerIds.insert(layer.id).second) return "object layer id " + std::to_string(layer.id) + " twice";
        if (layer.objects.size() > kMaxObjectsPerLayer) return "too many objects in a layer";
        if (layer.name.size() > kMaxNameBytes) return "a layer name longer than 64 bytes";
        for (const MapObject& o : layer.objects) {
            const std::string name = "object " + std::to_string(o.id);
            if (o.id < 0) return "a negative object id";
            if (!objectIds.insert(o.id).second) return name + " twice";
            if (o.look < 0 || static_cast<std::size_t>(o.look) > tiles) return name + " looks like a missing tile";
            // The far edges count as inside: on a map 10 tiles wide, x may be 0 to 320.
            if (o.x < 0 || o.y < 0 || o.x > map.widthInPixels() || o.y > map.heightInPixels()) {
                return name + " lies outside the map";
            }
            if (o.data.size() > kMaxTextBytes || o.data2.size() > kMaxTextBytes) return name + " has a text too long";
        }
    }
    return {};
}

// Tests what the texts say, where check tests only their lengths. Returns the first fault, or an
// empty string.
std::string MapFile::checkObjectTexts(const MapData& map) {
    for (const MapTileLayer& layer : map.tileLayers) {
        if (!cleanText(layer.name)) return "a tile layer name that is not clean UTF-8 text";
    }
    for (const MapObjectLayer& layer : map.objectLayers) {
        if (!cleanText(layer.name)) return "an object layer name that is not clean UTF-8 text";
        for (const MapObject& o : layer.objects) {
            const std::string name = "object " + std::to_string(o.id);
            if (!cleanText(o.data) || !cleanText(o.data2)) return name + " has a text that is not clean UTF-8";
            std::size_t fields = 0;
            // Only objects with a type above 0 need numeric data; for others any clean text will
            // do. integerFields must run first, as it sets `fields`. "1,2,3,4,5,6" passes, while
            // four or seven numbers fail.
            if (o.type > 0 && (!integerFields(o.data, fields) || fields < 6 || fields % 2 != 0)) {
                return name + " is a jump point whose data \"" + o.data +
                       "\" is not six or more whole numbers in pairs";
            }
        }
    }
    return {};
}

// Returns an empty vector when check finds a fault. A written file is never empty, since the
// header alone takes 12 bytes, so callers can tell the two apart.
std::vector<std::uint8_t> MapFile::write(const MapData& map) {
    if (!check(map).empty()) return {};
    Writer w;
    w.tag(kMagic);
    w.u16(kVersion);
    w.u16(0);
    w.u16(static_cast<std::uint16_t>(map.grid.width()));
    w.u16(static_cast<std::uint16_t>(map.grid.height()));
    std::size_t mark = w.begin("GRID");
    w.out.insert(w.out.end(), map.grid.cells().begin(), map.grid.cells().end());
    w.end(mark);
    const MapTileset& set = map.tileset;
    // A tileset with neither tiles nor image is left out, and any tile size or column count set on
    // it is not stored.
    if (!set.tiles.empty() || !set.image.empty()) {
        mark = w.begin("TSET");
        w.u16(static_cast<std::uint16_t>(set.tileWidth));
        w.u16(static_cast<std::uint16_t>(set.tileHeight));
        w.u16(static_cast<std::uint16_t>(set.columns));
        w.u16(static_cast<std::uint16_t>(set.tiles.size()));
        w.str(set.image);
        for (const MapTile& t : set.tiles) {
            // The order must match readTileset, which tells these bytes apart by position alone.
            for (const std::uint8_t v : {t.r, t.g, t.b, t.a, t.frames}) w.u8(v);
            w.u16(t.frameMs);
        }
        w.end(mark);
    }
    for (const MapTileLayer& layer : map.tileLayers) {
        mark = w.begin("TLAY");
        w.u16(static_cast<std::uint16_t>(layer.tileWidth));
        w.u16(static_cast<std::uint16_t>(layer.tileHeight));
        w.str(layer.name);
        for (const std::uint16_t c : layer.cells) w.u16(c);
        w.end(mark);
    }
    for (const MapObjectLayer& layer : map.objectLayers) {
        mark = w.begin("OLAY");
        w.u16(static_cast<std::uint16_t>(layer.id));
        w.str(layer.name);
        w.u32(static_cast<std::uint32_t>(layer.objects.size()));
        // Same field order as readObjectLayer. The casts keep their values because check has
        // refused negative ids and looks beyond the tileset.
        for (const MapObject& o : layer.objects) {
            w.u32(static_cast<std::uint32_t>(o.id));
            w.i32(o.type);
            w.i32(o.x);
            w.i32(o.y);
            w.u16(static_cast<std::uint16_t>(o.look));
            w.str(o.data);
            w.str(o.data2);
        }
        w.end(mark);
    }
    // A member of a local object is not moved on return by itself; without std::move the whole
    // file would be copied.
    return std::move(w.out);
}

// Scene 7 gives "7.mmap"; a negative id gives an empty name.
std::string MapFile::fileNameForScene(int sceneId) {
    return sceneId < 0 ? std::string() : std::to_string(sceneId) + ".mmap";
}

}  // namespace native
