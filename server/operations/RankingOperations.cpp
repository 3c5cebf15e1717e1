// The rankings: the leading companies, those of the caller's level band and the most held,
// one field per column in ranking order, names percent-encoded; and the caller's own place.
#include <string>
#include <vector>

#include "server/AnswerCodes.hpp"
#include "server/CompanyRanking.hpp"
#include "server/GameServer.hpp"
#include "server/ListField.hpp"

namespace server {

namespace {

// Shared by the three list requests: `figure` is a pointer to member, so the caller chooses which
// number of each entry fills the last column and `figureField` names that column in the answer.
Answer listAnswer(const std::vector<CompanyRanking::Entry>& entries, const char* figureField,
                  int64_t CompanyRanking::Entry::*figure) {
    std::vector<int64_t> exps, figures;
    std::vector<std::string> names;
    // One pass fills all three columns, so position n in each belongs to the same company;
    // skipping an entry in one alone would shift the rest. Entries with exp 50 and 20 give a
    // levelList of 50/20, experience rather than levels.
    for (const auto& e : entries) {
        exps.push_back(e.exp);
        names.push_back(e.name);
        figures.push_back(e.*figure);
    }
    Answer a;
    a.set("success", kDone)
        .set("levelList", ListField::join(exps, '/'))
        .set("nameList", ListField::joinTexts(names, '/'))
        .set(figureField, ListField::join(figures, '/'));
    return a;
}

}  // namespace

Answer GameServer::loadTopRankingCompany(const Session& s) {
    const CompanyRanking ranking(db_, s.edition, s.now);
    return listAnswer(ranking.top(), "priceList", &CompanyRanking::Entry::price);
}

Answer GameServer::loadLevelRank(const Session& s) {
    const auto above = s.form.integer("min_exp");
    const auto below = s.form.integer("max_exp");
    // This tests presence, not value: a bound of 0 is accepted, a missing one is refused before
    // any ranking is built.
    if (!above || !below) return Answer().set("success", kRefused);
    const CompanyRanking ranking(db_, s.edition, s.now);
    return listAnswer(ranking.withinBand(*above, *below), "priceList",
                      &CompanyRanking::Entry::price);
}

// The last column here is `held`, sent as amountList instead of priceList.
Answer GameServer::loadPopularRank(const Session& s) {
    const CompanyRanking ranking(db_, s.edition, s.now);
    return listAnswer(ranking.popular(), "amountList", &CompanyRanking::Entry::held);
}

Answer GameServer::loadMyRanking(const Session& s) {
    const CompanyRanking ranking(db_, s.edition, s.now);
    return Answer().set("success", kDone).set("myRank", ranking.placeOf(s.account));
}

}  // namespace server
