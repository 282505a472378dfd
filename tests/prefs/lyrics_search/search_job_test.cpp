// The search against the loopback stand-ins: bootstrap only when the search address is unknown,
// a failed search forgets it, the rows of both providers, and a cancel that ends a slow request.
#include "prefs/lyrics_search/search_job.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/base/wide_string.h"
#include "tests/support/lyrics_services.h"

namespace {

// Calls RunSearch directly, without a window, and checks both its answer and the requests the
// loopback server saw. Job builds a search with no known search address, and each test changes the
// one or two fields it is about. The answer's searchUrl has three meanings: absent keeps the
// stored address, empty forgets it, and a text replaces it. The cancel flag is shared with
// RunSearch, and one test sets it from a second thread.
class SearchJobTest : public ::testing::Test {
protected:
    SearchJob Job() {
        SearchJob job;
        job.bootstrapUrl = ce::FromUtf8(services_.BootstrapUrl());
        // The slash at the end is deliberate: the request must still begin with /api/search and
        // not with two slashes.
        job.lrclibUrl = ce::FromUtf8(services_.Base() + "/");
        // The query's own address stays empty; a known search address is passed in job.searchUrl.
        job.query = {{}, u"Service artist", u"Song 2", u"RUS", u"quillbox", u"quillbox"};
        job.codePage = 1251;
        return job;
    }

    testsupport::LyricsServices services_;
    std::atomic<bool> cancel_{false};
};

TEST_F(SearchJobTest, AnUnknownSearchAddressIsBootstrappedFirst) {
    const SearchAnswer answer = RunSearch(Job(), cancel_);
    ASSERT_EQ(answer.outcome, SearchOutcome::kResults);
    EXPECT_EQ(answer.searchUrl, ce::FromUtf8(services_.Base() + "/search"));
    // The order matters: the bootstrap page first, then the search at the address it gave. The
    // digit in "Song 2" is sent as %32.
    EXPECT_EQ(services_.Server().Requests(),
              (std::vector<std::string>{"/songsearch.htm",
                                        "/search?singer=Service%20artist&title=Song%20%32&lang=RUS"
                                        "&user=quillbox&pass=quillbox&count=15"}));
    ASSERT_EQ(answer.results.size(), 7u);
    EXPECT_EQ(answer.results[0].address, services_.Base() + "/lyrics/Ok");
}

TEST_F(SearchJobTest, AKnownSearchAddressIsUsedWithoutBootstrap) {
    SearchJob job = Job();
    job.searchUrl = ce::FromUtf8(services_.Base() + "/search");
    job.query.title = u"Nothing";
    const SearchAnswer answer = RunSearch(job, cancel_);
    EXPECT_EQ(answer.outcome, SearchOutcome::kNoResults);
    EXPECT_FALSE(answer.searchUrl);  // kept as it is
    ASSERT_EQ(services_.Server().Requests().size(), 1u);
    EXPECT_TRUE(services_.Server().Requests()[0].starts_with("/search?"));
}

TEST_F(SearchJobTest, AFailedSearchEmptiesTheSearchAddress) {
    services_.searchFails = true;
    SearchJob job = Job();
    job.searchUrl = ce::FromUtf8(services_.Base() + "/search");
    const SearchAnswer answer = RunSearch(job, cancel_);
    EXPECT_EQ(answer.outcome, SearchOutcome::kNoConnection);
    // Set but empty, unlike an absent value: the caller is told to forget the address, so the next
    // search asks the bootstrap page again.
    EXPECT_EQ(answer.searchUrl, u"");
}

TEST_F(SearchJobTest, AMissingOrEmptyBootstrapPageIsNoConnection) {
    for (const std::string& page : {services_.Base() + "/nowhere.htm", std::string()}) {
        SearchJob job = Job();
        job.bootstrapUrl = ce::FromUtf8(page);
        const SearchAnswer answer = RunSearch(job, cancel_);
        EXPECT_EQ(answer.outcome, SearchOutcome::kNoConnection) << page;
        // No search address was tried, so there is none to forget.
        EXPECT_FALSE(answer.searchUrl) << page;
    }
}

TEST_F(SearchJobTest, TheLrclibProviderGivesSyncedAndPlainLyrics) {
    SearchJob job = Job();
    job.provider = kLyricsProviderLrclib;
    job.query.artist = u"Ария";
    const SearchAnswer answer = RunSearch(job, cancel_);
    ASSERT_EQ(answer.outcome, SearchOutcome::kResults);
    ASSERT_EQ(answer.results.size(), 2u);
    EXPECT_EQ(answer.results[0].text, testsupport::kLrclibSynced);
    EXPECT_TRUE(answer.results[0].synced);
    EXPECT_EQ(answer.results[1].text, testsupport::kLrclibPlain);
    EXPECT_FALSE(answer.results[1].synced);
    EXPECT_EQ(ResultPath(u"/m/Song.lrc", answer.results[0]), u"/m/Song.lrc");
    EXPECT_EQ(ResultPath(u"/m/Song.lrc", answer.results[1]), u"/m/Song.txt");
    // This provider gets UTF-8 although the job's code page is 1251, and its digits stay plain:
    // "Song%202", not "Song%20%32". Checked before the next search adds a request of its own.
    EXPECT_EQ(services_.Server().Requests(),
              (std::vector<std::string>{"/api/search?artist_name=%D0%90%D1%80%D0%B8%D1%8F&track_name=Song%202"}));

    job.query.artist = u"Nobody";
    EXPECT_EQ(RunSearch(job, cancel_).outcome, SearchOutcome::kNoResults);
}

TEST_F(SearchJobTest, ACancelEndsASlowRequestAtOnce) {
    services_.slowAll = true;
    const auto started = std::chrono::steady_clock::now();
    std::thread canceller([this] {
        // Gives the request time to start, so that the cancel meets one already waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel_ = true;
    });
    const SearchAnswer answer = RunSearch(Job(), cancel_);
    // Joined before any check, so the thread has ended before the fixture and its flag go away.
    canceller.join();
    EXPECT_EQ(answer.outcome, SearchOutcome::kCancelled);
    EXPECT_FALSE(answer.searchUrl);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

}  // namespace
