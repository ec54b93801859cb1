/*
 * Turns frames into wire bytes and cuts a received byte stream back into frames. Both encodeFrame
 * overloads write a little-endian length that counts header and body but not itself. The decoder
 * alternates between collecting the four length bytes and collecting as many bytes as they
 * announce. Its progress lives in members, so a frame may be spread over several feed() calls and
 * one call may complete several frames. A bad length stops it until reset().
 */
#include "native/net/Framing.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "native/net/ByteOrder.h"

namespace native {

namespace {
// Reserve no more than this ahead of the bytes that have actually arrived.
constexpr std::size_t kReserveStep = 64 * 1024;
}  // namespace

std::vector<std::uint8_t> encodeFrame(const Frame& frame) {
    // The header size is taken off the limit instead of added to the body size, so the check
    // itself cannot wrap. A 10-byte body gives the length 16 and 20 bytes on the wire.
    if (frame.body.size() > std::numeric_limits<std::uint32_t>::max() - framing::kHeaderBytes) {
        throw std::invalid_argument("frame body does not fit the 32-bit length");
    }
    std::vector<std::uint8_t> out;
    out.reserve(framing::kLengthBytes + framing::kHeaderBytes + frame.body.size());
    byteorder::appendLE(out, static_cast<std::uint32_t>(framing::kHeaderBytes + frame.body.size()));
    byteorder::appendLE(out, static_cast<std::uint32_t>(frame.series));
    out.push_back(frame.systemId);
    out.push_back(frame.subId);
    out.insert(out.end(), frame.body.begin(), frame.body.end());
    return out;
}

std::vector<std::uint8_t> encodeFrame(std::span<const std::uint8_t> headerAndBody) {
    if (headerAndBody.size() < framing::kHeaderBytes) {
        throw std::invalid_argument("frame shorter than its header");
    }
    if (headerAndBody.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::invalid_argument("frame does not fit the 32-bit length");
    }
    std::vector<std::uint8_t> out;
    out.reserve(framing::kLengthBytes + headerAndBody.size());
    byteorder::appendLE(out, static_cast<std::uint32_t>(headerAndBody.size()));
    out.insert(out.end(), headerAndBody.begin(), headerAndBody.end());
    return out;
}

std::vector<std::uint8_t> encodeLength(std::uint32_t length) {
    std::vector<std::uint8_t> out;
    byteorder::appendLE(out, length);
    return out;
}

// The limit is raised to at least the header size, so a frame with an empty body passes whatever
// maximum was given.
FrameDecoder::FrameDecoder(std::uint32_t maxFrameBytes)
    : max_(std::max<std::uint32_t>(maxFrameBytes, framing::kHeaderBytes)) {}

// The limit max_ stays. lengthBytes_ needs no wiping, since lengthHave_ at 0 makes the next length
// overwrite it.
void FrameDecoder::reset() {
    status_ = Status::Ok;
    rejected_ = 0;
    lengthHave_ = 0;
    haveLength_ = false;
    need_ = 0;
    pending_.clear();
}

FrameDecoder::Status FrameDecoder::feed(std::span<const std::uint8_t> bytes, std::vector<Frame>& out) {
    std::size_t at = 0;
    while (status_ == Status::Ok && at < bytes.size()) {
        if (!haveLength_) {
            // The length itself can be split: with 3 bytes held from the last call, only 1 is
            // taken here and the rest of the chunk is frame data.
            const std::size_t take = std::min(framing::kLengthBytes - lengthHave_, bytes.size() - at);
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), take, lengthBytes_ + lengthHave_);
            lengthHave_ += take;
            at += take;
            if (lengthHave_ < framing::kLengthBytes) break;

            const std::uint32_t length = byteorder::loadLE<std::uint32_t>(lengthBytes_);
            lengthHave_ = 0;
            if (length < framing::kHeaderBytes) {
                status_ = Status::TooShort;
                rejected_ = length;
                break;
            }
            if (length > max_) {
                status_ = Status::TooLong;
                rejected_ = length;
                break;
            }
            need_ = length;
            haveLength_ = true;
            pending_.clear();
            // The length is only a claim so far: one of 1 MiB reserves 64 KiB, and the buffer
            // grows further only as bytes really arrive.
            pending_.reserve(std::min<std::size_t>(need_, kReserveStep));
            continue;
        }

        // Never takes more than this frame lacks; what follows in the chunk is the next frame's
        // length.
        const std::size_t take = std::min<std::size_t>(need_ - pending_.size(), bytes.size() - at);
        pending_.insert(pending_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + take));
        at += take;
        if (pending_.size() < need_) break;

        // need_ was checked to be at least 6, so the header bytes 0 to 5 exist here. A length of
        // exactly 6 gives an empty body.
        Frame frame;
        frame.series = static_cast<std::int32_t>(byteorder::loadLE<std::uint32_t>(pending_.data()));
        frame.systemId = pending_[4];
        frame.subId = pending_[5];
        frame.body.assign(pending_.begin() + framing::kHeaderBytes, pending_.end());
        out.push_back(std::move(frame));
        haveLength_ = false;
        need_ = 0;
        pending_.clear();
    }
    return status_;
}

}  // namespace native
