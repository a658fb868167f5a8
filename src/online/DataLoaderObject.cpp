#include "online/DataLoaderObject.h"

#include <string>

#include "data/catalogue/DataLoader.h"

namespace tuvex {

void DataLoaderObject::StartCheckForData() {
  StopRoutine(DataLoader::CHECK_FOR_DATA);
  StartRoutine(std::string(DataLoader::CHECK_FOR_DATA), DataLoader::Instance().CheckForData());
}

void DataLoaderObject::OnApplicationFocus(bool focused) {
  if (!DataLoader::Instance().IsStartupFinished()) return;
  StopRoutine(DataLoader::CHECK_FOR_DATA);
  if (focused) StartCheckForData();
}

}  // namespace tuvex
