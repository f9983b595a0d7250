#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gleaner::testing {

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TempDir {
public:
    // Under the build's test folder when the tests are run by ctest, else the system's.
    TempDir() : TempDir(testBase()) {}
    // Under `base`: the system's temporary folder for a test that another user must reach,
    // wherever the checkout lies.
    explicit TempDir(const std::filesystem::path& base) {
        std::string pattern = (base / "gleaner-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

    void write(std::string_view name, std::string_view bytes) const {
        writeBytes(path_ / name, bytes);
    }
    std::string read(std::string_view name) const { return readBytes(path_ / name); }
    bool exists(std::string_view name) const { return std::filesystem::exists(path_ / name); }

private:
    static std::filesystem::path testBase() {
        const char* testTmp = std::getenv("GLEANER_TEST_TMP");
        if (testTmp == nullptr || *testTmp == '\0') return std::filesystem::temp_directory_path();
        std::filesystem::create_directories(testTmp);
        return testTmp;
    }

    std::filesystem::path path_;
};

}  // namespace gleaner::testing
