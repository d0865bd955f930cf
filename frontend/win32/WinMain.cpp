// Kelvar.exe's entry point: the Win32 services and the shell state live in this frame for the
// whole run. --version and --help are answered in a message box before anything starts; a file
// named on the command line opens at start.
#include "frontend/win32/Win32Platform.h"
#include "platform/win32/WideText.h"
#include "shell/CommandLine.h"
#include "shell/ShellState.h"

#include <shellapi.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct LocalFreeing {
    void operator()(LPWSTR* words) const { LocalFree(words); }
};

// The command line's words after the program's name, as the system holds them: __argv has them
// in the ANSI code page, which cannot name every file.
std::vector<std::wstring> wideArguments()
{
    int count = 0;
    const std::unique_ptr<LPWSTR[], LocalFreeing> words(CommandLineToArgvW(GetCommandLineW(), &count));
    if (!words)
        return {};
    return {words.get() + 1, words.get() + count};
}

// The file's full path, so that it stays the same file once a file dialog has changed folders.
std::string fullPathOf(const std::wstring& name)
{
    const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size ? GetFullPathNameW(name.c_str(), size, full.data(), nullptr) : 0;
    return kelvar::utf8Of(length && length < size ? std::wstring_view(full.data(), length) : name);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const std::vector<std::wstring> wide = wideArguments();
    std::vector<std::string> arguments;
    for (const std::wstring& argument : wide)
        arguments.push_back(kelvar::utf8Of(argument));
    if (const auto answer = kelvar::answerCommandLine(arguments, "Kelvar")) {
        MessageBoxW(nullptr, kelvar::wideOf(answer->text).c_str(), L"Kelvar",
                    MB_OK | (answer->exitCode == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
        return answer->exitCode;
    }
    std::optional<std::string> file;
    if (const std::optional<std::size_t> at = kelvar::fileArgumentAt(arguments))
        file = fullPathOf(wide[*at]);
    kelvar::Win32Platform platform(instance);
    kelvar::ShellState shell(platform.services());
    kelvar::MainWindowData windowData(shell);
    platform.program.setWindowData(&windowData);
    return kelvar::runWin32Program(platform.program, shell, file);
}
