// An engine file that includes Qt: the layer check must refuse it.
#include <QString>
