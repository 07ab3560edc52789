#pragma once
// A step of a test run as a user who owns none of the test's files, so that
// the system checks its permissions: in a child process that, when the
// tests run as the administrator (whose reads and writes no permission
// stops), takes the user "nobody" first.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace qo::test {

inline constexpr uid_t kNobody = 65534;

// What `step` returns, run so; none when the child could not take the user
// or did not end normally.
inline std::optional<std::string> AsAnotherUser(const std::function<std::string()>& step)
{
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(out[0]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(2);
        const std::string text = step();
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t n = ::write(out[1], text.data() + written, text.size() - written);
            if (n <= 0) ::_exit(3);
            written += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

} // namespace qo::test
