// The wire framing of the game connection, shared by the client socket and the
// loopback peers:
//
//   uint32 LE  length of what follows (header + body), 6 .. the maximum
//   int32 LE   series number
//   uint8      system id
//   uint8      sub id
//   ...        body
//
// The same header travels in both directions. A length below the header size
// or above the maximum is a protocol error; the decoder checks it before it
// reserves anything for the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace native {

namespace framing {
inline constexpr std::size_t kLengthBytes = 4;
inline constexpr std::size_t kHeaderBytes = 6;
inline constexpr std::uint32_t kDefaultMaxFrameBytes = 1024 * 1024;
}  // namespace framing

// One decoded frame: the header fields and the body bytes.
struct Frame {
    std::int32_t series = 0;
    std::uint8_t systemId = 0;
    std::uint8_t subId = 0;
    std::vector<std::uint8_t> body;
};

// The bytes to put on the wire for one frame, length prefix included.
std::vector<std::uint8_t> encodeFrame(const Frame& frame);

// Prefixes bytes that already start with the header (an outgoing packet) with
// their length. Throws std::invalid_argument when they are shorter than the
// header or do not fit the 32-bit length.
std::vector<std::uint8_t> encodeFrame(std::span<const std::uint8_t> headerAndBody);

// The first bytes of a frame carrying exactly this length value, for building
// malformed frames in tests and tools.
std::vector<std::uint8_t> encodeLength(std::uint32_t length);

// Splits a byte stream into frames, however the stream is cut into chunks.
class FrameDecoder {
public:
    enum class Status { Ok, TooShort, TooLong };

    explicit FrameDecoder(std::uint32_t maxFrameBytes = framing::kDefaultMaxFrameBytes);

    // Takes the next bytes of the stream and appends every frame they complete
    // to `out`. At a bad length it keeps the frames completed before it,
    // returns the failure and ignores all later input until reset().
    Status feed(std::span<const std::uint8_t> bytes, std::vector<Frame>& out);

    Status status() const { return status_; }
    // The length value that caused the failure.
    std::uint32_t rejectedLength() const { return rejected_; }
    std::uint32_t maxFrameBytes() const { return max_; }
    // True while part of a frame (or of its length) has arrived and the rest has not.
    bool midFrame() const { return lengthHave_ > 0 || haveLength_; }

    void reset();

private:
    std::uint32_t max_;
    Status status_ = Status::Ok;
    std::uint32_t rejected_ = 0;
    std::uint8_t lengthBytes_[framing::kLengthBytes] = {};
    std::size_t lengthHave_ = 0;
    bool haveLength_ = false;
    std::uint32_t need_ = 0;
    std::vector<std::uint8_t> pending_;
};

}  // namespace native
