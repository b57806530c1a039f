#include "database/objectbox/ProcurementKinds.h"
#include "database/objectbox/StoreModel.h"

namespace objectbox {

void bindProcurementKinds(objectstore::ModelDefinition &definition)
{
    bindKinds(definition, ProcurementKinds {});
}

} // namespace objectbox
