#pragma once
// Decoding any encoding the host's iconv knows into the PC set, or into code points.
#include <string>
#include <string_view>

#include "load/counting_decoder.hpp"

namespace gleaner {

// Any encoding the host's iconv knows, by its iconv name.
class IconvDecoder : public CountingDecoder {
public:
    explicit IconvDecoder(const std::string& iconvName);
    ~IconvDecoder() override;
    IconvDecoder(const IconvDecoder&) = delete;
    IconvDecoder& operator=(const IconvDecoder&) = delete;
    std::size_t decode(std::string_view bytes, bool last, char* out) override;
    void decodeCodePoints(std::string_view bytes, bool last, std::u32string& out) override;

private:
    void* handle_;
    std::size_t unit_;     // bytes skipped over a malformed sequence
    std::string pending_;  // bytes not yet converted
};

}  // namespace gleaner
