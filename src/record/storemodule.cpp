// The one entry of the module mondo_record_store, which the record's writer resolves by name.

#include <record/sqlstore.h>

extern "C" Q_DECL_EXPORT Record::Store* mondoMakeRecordStore(const QString& folder, const QString& name) {
    return new Record::SqlStore(folder, name);
}
