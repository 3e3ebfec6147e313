#pragma once
// DTS files like a logger's, written once per size into a folder that lasts for the
// benchmark run: readings every 10 minutes, in group runs of 2,000 records, or with
// a group that changes at every record.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "data/DtsFixtures.h"

namespace bench {

enum class Groups { InRuns, ChangingEveryRecord };

inline std::string loggerFile(std::int64_t records, Groups groups = Groups::InRuns) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(
        QStringLiteral("log-%1%2.dts")
            .arg(records)
            .arg(groups == Groups::InRuns ? QString() : QStringLiteral("-changing")));
    if (!QFile::exists(path)) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        constexpr std::int64_t ChunkRecords = 4096;
        std::vector<unsigned char> chunk(ChunkRecords * data::DtsRecordSize);
        for (std::int64_t first = 0; first < records; first += ChunkRecords) {
            const std::int64_t count = std::min(ChunkRecords, records - first);
            for (std::int64_t k = 0; k < count; ++k) {
                const std::int64_t i = first + k;
                const double day = 46083.0 + static_cast<double>(i) / 144.0;
                const double daily = std::sin(6.283185307 * (day - std::floor(day)));
                const auto group = static_cast<std::uint8_t>(
                    groups == Groups::InRuns ? 1 + i / 2000 % 4 : 1 + i % 250);
                data::encodeDtsRecord(fixtures::reading(21 + 3 * daily, 55 - 10 * daily, group,
                                                        std::floor(day), day - std::floor(day)),
                                      chunk.data() + k * data::DtsRecordSize);
            }
            out.write(reinterpret_cast<const char*>(chunk.data()),
                      static_cast<std::streamsize>(count * data::DtsRecordSize));
        }
    }
    return path.toStdString();
}

}  // namespace bench
