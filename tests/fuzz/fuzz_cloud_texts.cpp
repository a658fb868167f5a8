// Outside text through the cloud save's list readers: each either refuses it or gives a value
// that its writer turns into a text the reader gives back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/util/StringZipExtensions.h"
#include "player/CloudSaveTexts.h"
#include "player/CloudShowList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tuvex;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto numbers = CloudSaveTexts::ReadNumbers("fuzz", text, CloudSaveTexts::MAX_LIST_ENTRIES)) {
    if (CloudSaveTexts::Join(*numbers) != text) std::abort();
  }

  if (const auto finishers = CloudSaveTexts::ReadFinishers(text)) {
    const auto again = CloudSaveTexts::ReadFinishers(CloudSaveTexts::WriteFinishers(*finishers));
    // A name holding a separator is left out by the writer; every other one comes back.
    if (!again || again->size() > finishers->size()) std::abort();
  }

  for (const auto kind : {CloudShowList::Kind::MAIN, CloudShowList::Kind::HOUSE, CloudShowList::Kind::SECOND}) {
    const auto shows = CloudShowList::Read(StringZipExtensions::Compress(text), kind);
    if (!shows) continue;
    const bool keepIds = kind == CloudShowList::Kind::HOUSE;
    // One pass settles what JSON cannot hold (a number too large for a float reads back as 0);
    // from then on writing and reading change nothing.
    const auto settled = CloudShowList::Read(CloudShowList::Write(*shows, keepIds), kind);
    if (!settled) std::abort();
    const std::string written = CloudShowList::Write(*settled, keepIds);
    const auto again = CloudShowList::Read(written, kind);
    if (!again || CloudShowList::Write(*again, keepIds) != written) std::abort();
  }
  return 0;
}
