#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/platform.h"

// The library keeps nothing per thread that would need these notifications.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(module);
  return TRUE;
}

namespace kwfp::platform {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

constexpr UINT kGbkCodePage = 936;
constexpr DWORD kLongestPath = 32768;

std::wstring widened(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Starts the system's management tool by its full path, so that no other program of that name can stand in for it.
Handle startManagementTool(const wchar_t* arguments, HANDLE output) {
  std::array<wchar_t, MAX_PATH> systemFolder{};
  GetSystemDirectoryW(systemFolder.data(), systemFolder.size());
  const fs::path tool = fs::path(systemFolder.data()) / L"wbem" / L"wmic.exe";
  std::wstring command = std::wstring(L"wmic ") + arguments;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(tool.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                     &process)) {
    CloseHandle(process.hThread);
  }
  return {process.hProcess, CloseHandle};
}

std::string managementAnswer(const wchar_t* arguments) {
  constexpr DWORD kWaitMilliseconds = 500;
  constexpr DWORD kLongestAnswer = 10000;

  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, kLongestAnswer)) return {};
  const Handle pipe(readEnd, CloseHandle);
  const Handle tool = startManagementTool(arguments, writeEnd);
  CloseHandle(writeEnd);
  if (!tool) return {};
  WaitForSingleObject(tool.get(), kWaitMilliseconds);

  std::string answer(kLongestAnswer, '\0');
  DWORD size = 0;
  DWORD count = 0;
  while (size < kLongestAnswer && ReadFile(pipe.get(), &answer[size], kLongestAnswer - size, &count, nullptr)) {
    size += count;
  }
  std::erase(answer, '\0');  // the tool may answer in UTF-16
  return answer;
}

using Row = std::vector<std::string>;

// The words of each line under the column header.
std::vector<Row> queryRows(const wchar_t* arguments) {
  std::istringstream lines(managementAnswer(arguments));
  std::vector<Row> rows;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Row row;
    for (std::string word; words >> word;) row.push_back(word);
    if (!row.empty()) rows.push_back(std::move(row));
  }
  if (!rows.empty()) rows.erase(rows.begin());
  return rows;
}

std::string firstValue(const wchar_t* arguments) {
  const std::vector<Row> rows = queryRows(arguments);
  std::string value;
  if (rows.empty()) return value;
  for (const std::string& word : rows.front()) value += word;
  return value;
}

// A row reads {"address", "address"} TRUE hardware-address.
bool isWantedAdapter(const Row& row, std::string_view address) {
  if (row.size() < 2 || (row.end()[-2] != "TRUE" && row.end()[-2] != "-1")) return false;
  return address.empty() || std::any_of(row.begin(), row.end() - 2, [&](std::string word) {
           std::erase_if(word, [](char c) { return c == '{' || c == '}' || c == '"' || c == ','; });
           return word == address;
         });
}

// The address only ever picks a row of the answer; it is no part of the command.
std::string adapterAddress(std::string_view address) {
  if (address.find_first_not_of("0123456789abcdefABCDEF.:") != std::string_view::npos) return {};
  for (const Row& row : queryRows(L"nicconfig get IPAddress,IPEnabled,MACAddress")) {
    if (isWantedAdapter(row, address)) return row.back();
  }
  return {};
}

}  // namespace

std::optional<fs::path> loadedLibraryFile(std::string_view name) {
  const HMODULE module = GetModuleHandleW((widened(name) + L".dll").c_str());
  if (module == nullptr) return std::nullopt;
  std::wstring file(kLongestPath, L'\0');
  file.resize(GetModuleFileNameW(module, file.data(), kLongestPath));
  return file;
}

LocalTime localTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::uint32_t threadId() { return GetCurrentThreadId(); }

void appendToFile(const fs::path& file, std::string_view bytes) {
  const HANDLE handle = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(handle);
}

std::string profileString(const fs::path& file, std::string_view section, std::string_view key) {
  std::array<wchar_t, MAX_PATH + 1> value{};
  GetPrivateProfileStringW(widened(section).c_str(), widened(key).c_str(), L"", value.data(), value.size(),
                           file.c_str());
  std::array<char, 2 * MAX_PATH + 1> bytes{};
  WideCharToMultiByte(kGbkCodePage, 0, value.data(), -1, bytes.data(), bytes.size(), nullptr, nullptr);
  return bytes.data();
}

std::string gbkBytes(char16_t character) {
  const wchar_t wide = character;
  std::array<char, 4> bytes{};
  BOOL lacking = FALSE;
  const int size =
      WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes.data(), bytes.size(), nullptr, &lacking);
  return lacking ? std::string() : std::string(bytes.data(), size);
}

void showOnConsole(std::string_view text) {
  AllocConsole();
  if (std::freopen("conout$", "w", stdout) != nullptr) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (std::freopen("conin$", "r", stdin) != nullptr) {
      std::getchar();
      std::fclose(stdin);
    }
    std::fclose(stdout);
  }
  FreeConsole();
}

std::string machineIdentifier(MachineId kind, std::string_view address) {
  if (kind == MachineId::NetworkAdapter) return adapterAddress(address);
  return firstValue(kind == MachineId::Processor ? L"cpu get processorid" : L"baseboard get serialnumber");
}

}  // namespace kwfp::platform
