/*
 * Builds FolderBusy's message, stating the wait in whole seconds when it divides evenly and in
 * milliseconds otherwise.
 */
#include "platform/folder_lock.h"

namespace scenario::platform {

namespace {

// 60000 ms gives "60 secondi", 300 ms gives "300 millisecondi", and 1500 ms stays in milliseconds.
std::string duration_text(std::chrono::milliseconds duration) {
  if (duration.count() % 1000 == 0)
    return std::to_string(duration.count() / 1000) + " secondi";
  return std::to_string(duration.count()) + " millisecondi";
}

}  // namespace

FolderBusy::FolderBusy(const std::string& folder, std::chrono::milliseconds waited)
    : FileError(folder,
                "cartella occupata da un'altra installazione o compilazione di scenari; "
                "atteso " +
                    duration_text(waited) + " che finisse, invano") {}

}  // namespace scenario::platform
