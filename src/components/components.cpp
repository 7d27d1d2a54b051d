#include "components/components.h"

#include "components/crypto_components.h"
#include "components/gateway.h"

namespace components {

void registerStandardComponents() {
    registerGateway();
    registerCryptoComponents();  // PDF encryptor, cloud storage client, XML payload encryptor
}

}  // namespace components
