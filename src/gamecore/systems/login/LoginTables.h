// The data tables of the dialogs around the login window, read on first use:
//   res/data/config/login/dealNotice.json  the agreement texts: a list of rows
//       of which the first is read, {"user_protocol": [...], "youke_protocol": [...]}
//   res/data/config/login/login.json       the login notice pages in display
//       order: {"type": 2, "system_notice": "<image file>"} for an image page,
//       {"type": 1, "system_notice": ["<paragraph>", ...]} for a text page
// Paragraphs are plain texts. A table that cannot be read, or a row of the
// wrong form, is logged once and left out.
//
// Game thread only.
#pragma once

#include <string>
#include <vector>

namespace logintables {

inline constexpr const char* kDealNoticeFile = "res/data/config/login/dealNotice.json";
inline constexpr const char* kLoginNoticeFile = "res/data/config/login/login.json";

struct DealNotice {
    std::vector<std::string> user_protocol;
    std::vector<std::string> youke_protocol;
};

struct NoticePage {
    static constexpr int kImagePage = 2;
    int type = 1;
    // An image page: the image's file name (a plain name; anything else is left out).
    std::string image;
    // A text page: its paragraphs.
    std::vector<std::string> paragraphs;
    bool isImage() const { return type == kImagePage; }
};

const DealNotice& dealNotice();
const std::vector<NoticePage>& noticePages();

// Forgets what was read: the next use reads the tables again.
void reset();

}  // namespace logintables
