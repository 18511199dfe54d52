// A stand-in test program for the tests of tutti_eseguiti.sh: some of its tests end the process
// the ways a faulty test program can, with 0, and the runner must fail every CTest test that
// runs one of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

[[noreturn]] void EsciConZero() {
    std::fflush(stdout);
    ::_exit(0);
}

}  // namespace

TEST(Uscita, Prima) { SUCCEED(); }

TEST(Uscita, Saltata) { GTEST_SKIP() << "a skipped test ran too"; }

TEST(Uscita, EsceConZero) { EsciConZero(); }

TEST(Uscita, FallisceEEsceConZero) {
    ADD_FAILURE() << "a failure printed before the end";
    EsciConZero();
}

// Passes once, and ends the process the second time through a repeated run.
TEST(Uscita, EsceAlSecondoGiro) {
    static int volte = 0;
    if (++volte == 2) EsciConZero();
}

// A child copy of the program that ends normally removes the file both were given, so only
// the count of the tests that ran sees the parent's early end.
TEST(Uscita, FiglioPoiEsceConZero) {
    char programma[] = "/proc/self/exe";
    char filtro[] = "--gtest_filter=Uscita.Prima";
    char* argomenti[] = {programma, filtro, nullptr};
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t figlio = 0;
    ASSERT_EQ(::posix_spawn(&figlio, programma, &azioni, nullptr, argomenti, environ), 0);
    posix_spawn_file_actions_destroy(&azioni);
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    EsciConZero();
}

TEST(Uscita, Ultima) { SUCCEED(); }

// PROVA_ESCI_PRIMA: the program ends with 0 before it lists or runs any test. Started other
// than by the runner, its early ends would read as passes: it refuses.
int main(int argc, char** argv) {
    if (!std::getenv("TEST_PREMATURE_EXIT_FILE")) {
        std::fprintf(stderr, "prova_uscita_prematura: run it through tutti_eseguiti.sh\n");
        return 1;
    }
    if (std::getenv("PROVA_ESCI_PRIMA")) return 0;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
